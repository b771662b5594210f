// The assembler takes the packed assets in as they are, which is far quicker than compiling them as an array.
asm(R"(
  .pushsection .rodata
  .balign 16
  .global sondara_pack
sondara_pack:
  .incbin "sondara.rcc"
  .popsection
)");
