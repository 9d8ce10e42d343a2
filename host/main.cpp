// nurv-pc: the program entry, linked once per cartridge with its generated
// module.
int nurv_main(int argc, char** argv);

int main(int argc, char** argv) { return nurv_main(argc, argv); }
