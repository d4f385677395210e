#pragma once
// libFuzzer hands over bytes; the targets need texts. The first byte chooses
// the encoding of the rest: even for UTF-8 (malformed sequences become
// U+FFFD, as QString::fromUtf8 makes them), odd for UTF-16 in little-endian
// order (a last odd byte is dropped), which reaches every code unit, lone
// surrogates included. Seed files start with "8" for readable UTF-8.
#include <QString>

#include <cstddef>
#include <cstdint>

QString decodeFuzzText(const std::uint8_t *data, std::size_t size);
