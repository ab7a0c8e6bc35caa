#include "FalsoEcf.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <vector>

namespace FalsoEcf {

namespace {

std::string Variavel(const char* Nome) {
    const char* valor = std::getenv(Nome);
    return valor ? valor : "";
}

std::string Escapado(const std::string& Bruto) {
    std::string saida;
    for (unsigned char c : Bruto) {
        if (c == '\\' || c == '|') {
            saida += '\\';
            saida += char(c);
        } else if (c < 0x20 || c == 0x7f) {
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02X", c);
            saida += hex;
        } else {
            saida += char(c);
        }
    }
    return saida;
}

// The calls of Nome already in the log.
int ChamadasAnteriores(const std::string& Log, const char* Nome) {
    std::ifstream arquivo(Log, std::ios::binary);
    const std::string prefixo = std::string(Nome) + '|';
    const std::string sozinho = Nome;
    int quantas = 0;
    for (std::string linha; std::getline(arquivo, linha);)
        if (linha == sozinho || linha.compare(0, prefixo.size(), prefixo) == 0) ++quantas;
    return quantas;
}

std::vector<std::string> Valores(const std::string& Texto) {
    std::vector<std::string> valores;
    std::string atual;
    for (char c : Texto) {
        if (c == '|') {
            valores.push_back(atual);
            atual.clear();
        } else {
            atual += c;
        }
    }
    valores.push_back(atual);
    return valores;
}

}  // namespace

std::string Texto(const char* Valor) { return Valor ? Valor : "(null)"; }

std::string Inteiro(long long Valor) { return std::to_string(Valor); }

int Registrar(const char* Nome, std::initializer_list<std::string> Args) {
    return Registrar(Nome, std::vector<std::string>(Args));
}

int Registrar(const char* Nome, const std::vector<std::string>& Args) {
    const std::string log = Variavel("QD_ECF_FALSO_LOG");
    if (log.empty()) return 0;
    const int anteriores = ChamadasAnteriores(log, Nome);
    std::string linha = Nome;
    for (const std::string& a : Args) linha += '|' + Escapado(a);
    std::ofstream(log, std::ios::binary | std::ios::app) << linha << '\n';
    return anteriores;
}

std::string Valor(const char* Nome, const char* Chave, int Indice, const std::string& Padrao) {
    std::ifstream roteiro(Variavel("QD_ECF_FALSO_ROTEIRO"), std::ios::binary);
    const std::string procurada = std::string(Nome) + '.' + Chave + '=';
    for (std::string linha; std::getline(roteiro, linha);) {
        if (!linha.empty() && linha.back() == '\r') linha.pop_back();
        if (linha.compare(0, procurada.size(), procurada) != 0) continue;
        const std::vector<std::string> valores = Valores(linha.substr(procurada.size()));
        return valores[std::min<std::size_t>(std::size_t(Indice), valores.size() - 1)];
    }
    return Padrao;
}

int Retorno(const char* Nome, int Indice, int Padrao) {
    return std::atoi(Valor(Nome, "retorno", Indice, std::to_string(Padrao)).c_str());
}

void Preencher(const char* Nome, const char* Chave, int Indice, char* Buffer) {
    static const std::string ausente = "\x01";
    const std::string valor = Valor(Nome, Chave, Indice, ausente);
    if (valor == ausente || !Buffer) return;
    const std::size_t tamanho = std::strlen(Buffer);
    const std::size_t copiar = tamanho == 0 ? valor.size() : std::min(tamanho, valor.size());
    std::memcpy(Buffer, valor.data(), copiar);
    Buffer[copiar] = '\0';
}

void PreencherInteiro(const char* Nome, const char* Chave, int Indice, int* Destino, int Padrao) {
    if (Destino) *Destino = std::atoi(Valor(Nome, Chave, Indice, std::to_string(Padrao)).c_str());
}

int Textos(const char* Nome, std::initializer_list<char*> Args) {
    std::vector<std::string> textos;
    for (const char* a : Args) textos.push_back(Texto(a));
    const int n = Registrar(Nome, textos);
    int chave = 0;
    for (char* a : Args) Preencher(Nome, std::to_string(++chave).c_str(), n, a);
    return Retorno(Nome, n, 1);
}

int Estado(const char* Nome, int* ACK, int* ST1, int* ST2, int* ST3) {
    const int n = Registrar(Nome, {});
    PreencherInteiro(Nome, "ACK", n, ACK, 6);
    PreencherInteiro(Nome, "ST1", n, ST1, 0);
    PreencherInteiro(Nome, "ST2", n, ST2, 0);
    PreencherInteiro(Nome, "ST3", n, ST3, 0);
    return Retorno(Nome, n, 1);
}

}  // namespace FalsoEcf
