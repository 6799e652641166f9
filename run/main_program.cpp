int Main_Program() { return 0; }
