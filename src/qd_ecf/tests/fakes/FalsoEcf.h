// What every fake vendor library of the tests shares: each call is written to
// the log the test names (QD_ECF_FALSO_LOG), one line "Nome|arg|arg…" with
// '\\', '|' and control bytes escaped (\\, \|, \xNN), and answers come from
// the script the test writes (QD_ECF_FALSO_ROTEIRO): lines "Nome.Chave=v1|v2…"
// where the n-th call of Nome takes the n-th value (the last one repeats).
// The key "retorno" is the return code; other keys name the answers a
// function writes ("ACK", "ST1" … for integers, "1", "2" … for its text
// buffers in argument order). Plain C++: the fakes link nothing of ours.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#define QD_FALSO_EXPORTA extern "C" __attribute__((visibility("default")))

namespace FalsoEcf {

// An argument as the log shows it.
std::string Texto(const char* Valor);
std::string Inteiro(long long Valor);

// Writes the call to the log and answers how many calls of Nome came before
// it (the index of the script value it takes).
int Registrar(const char* Nome, std::initializer_list<std::string> Args);
int Registrar(const char* Nome, const std::vector<std::string>& Args);
// The script's value of Nome.Chave for call Indice; Padrao when none.
std::string Valor(const char* Nome, const char* Chave, int Indice, const std::string& Padrao);
int Retorno(const char* Nome, int Indice, int Padrao);
// Writes the scripted text into Buffer (with its terminator) when the script
// has one: at most the length of Buffer's text, unless Buffer came empty.
void Preencher(const char* Nome, const char* Chave, int Indice, char* Buffer);
void PreencherInteiro(const char* Nome, const char* Chave, int Indice, int* Destino, int Padrao);

// An entry point taking texts only: logs them, fills the scripted ones
// (keys "1", "2" … in argument order) and answers the scripted return code
// (1 unscripted).
int Textos(const char* Nome, std::initializer_list<char*> Args);

}  // namespace FalsoEcf
