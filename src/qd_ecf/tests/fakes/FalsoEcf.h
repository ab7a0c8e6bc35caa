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
// A status reading: ACK, ST1, ST2 and, when given, ST3 from the keys of the
// same names (6 and 0 unscripted).
int Estado(const char* Nome, int* ACK, int* ST1, int* ST2, int* ST3 = nullptr);

}  // namespace FalsoEcf

// Bound by the driver, never called.
#define QD_FALSO_NAO_CHAMADA(Nome) \
    QD_FALSO_EXPORTA int Nome() { return FalsoEcf::Retorno(__func__, FalsoEcf::Registrar(__func__, {}), 1); }
// Entry points taking N texts (FalsoEcf::Textos).
#define QD_FALSO_TEXTOS_0(Nome) \
    QD_FALSO_EXPORTA int Nome() { return FalsoEcf::Textos(__func__, {}); }
#define QD_FALSO_TEXTOS_1(Nome) \
    QD_FALSO_EXPORTA int Nome(char* a1) { return FalsoEcf::Textos(__func__, {a1}); }
#define QD_FALSO_TEXTOS_2(Nome) \
    QD_FALSO_EXPORTA int Nome(char* a1, char* a2) { return FalsoEcf::Textos(__func__, {a1, a2}); }
#define QD_FALSO_TEXTOS_3(Nome) \
    QD_FALSO_EXPORTA int Nome(char* a1, char* a2, char* a3) { return FalsoEcf::Textos(__func__, {a1, a2, a3}); }
#define QD_FALSO_TEXTOS_4(Nome)                                         \
    QD_FALSO_EXPORTA int Nome(char* a1, char* a2, char* a3, char* a4) { \
        return FalsoEcf::Textos(__func__, {a1, a2, a3, a4});            \
    }
#define QD_FALSO_TEXTOS_5(Nome)                                                   \
    QD_FALSO_EXPORTA int Nome(char* a1, char* a2, char* a3, char* a4, char* a5) { \
        return FalsoEcf::Textos(__func__, {a1, a2, a3, a4, a5});                  \
    }
#define QD_FALSO_TEXTOS_7(Nome)                                                                       \
    QD_FALSO_EXPORTA int Nome(char* a1, char* a2, char* a3, char* a4, char* a5, char* a6, char* a7) { \
        return FalsoEcf::Textos(__func__, {a1, a2, a3, a4, a5, a6, a7});                              \
    }
#define QD_FALSO_TEXTOS_8(Nome)                                                                                 \
    QD_FALSO_EXPORTA int Nome(char* a1, char* a2, char* a3, char* a4, char* a5, char* a6, char* a7, char* a8) { \
        return FalsoEcf::Textos(__func__, {a1, a2, a3, a4, a5, a6, a7, a8});                                    \
    }
// One integer answered, scripted by key "1" (0 unscripted).
#define QD_FALSO_INTEIRO(Nome)                               \
    QD_FALSO_EXPORTA int Nome(int* o1) {                     \
        const int n = FalsoEcf::Registrar(__func__, {});     \
        FalsoEcf::PreencherInteiro(__func__, "1", n, o1, 0); \
        return FalsoEcf::Retorno(__func__, n, 1);            \
    }
// One integer handed over.
#define QD_FALSO_RECEBE_INTEIRO(Nome)                                         \
    QD_FALSO_EXPORTA int Nome(int a1) {                                       \
        const int n = FalsoEcf::Registrar(__func__, {FalsoEcf::Inteiro(a1)}); \
        return FalsoEcf::Retorno(__func__, n, 1);                             \
    }
