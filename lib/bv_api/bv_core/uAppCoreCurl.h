// What every libcurl client of the program shares: the one-time global set-up
// and an answer body collected up to a limit.
#pragma once

#include <QByteArray>

#include <cstddef>

// curl_global_init, once per process, before any client's curl_easy_init.
void IniciarCurl();

// CURLOPT_WRITEDATA of ReceberCorpoCurl: past Limite bytes the data is
// refused, and libcurl ends the transfer with a write error, so a peer that
// never stops sending cannot fill the memory.
struct TDestinoCurl {
    QByteArray* Corpo;
    qsizetype Limite;
};

// CURLOPT_WRITEFUNCTION appending to a TDestinoCurl.
size_t ReceberCorpoCurl(char* Dados, size_t Tamanho, size_t Quantidade, void* Destino);
