#pragma once

namespace bench {

class Samples;

// Prints each figure beside its target, as Markdown.
void printTable(const Samples& samples);

}  // namespace bench
