// The item file of Toledo Prix 5 scales (loaded through the scale's MGV
// software) and the product list of stock-counting devices, written from a
// product dataset from its current row to its end.
//
// Both files are written through a temporary file renamed over Arquivo when
// the walk ends (also when the progress handler cancels it): an error leaves
// whatever was there before untouched instead of half a file.
#pragma once

#include <QString>

#include <functional>

class TDataSet;

class TExportadorPrix5_Toledo {
public:
    // Posicao is the 1-based position of the product just written; setting
    // Cancelar stops after it.
    using TProgressoEvent = std::function<void(TExportadorPrix5_Toledo& Sender, const QString& Texto, bool& Cancelar,
                                               int Total, int Posicao)>;

    void SetDepartamento(const QString& Valor) { FDepartamento = Valor; }
    void SetArquivo(const QString& Valor) { FArquivo = Valor; }
    void SetTipoVenda(const QString& Valor) { FTipoVenda = Valor; }
    void SetTotal(int Valor) { FTotal = Valor; }
    void SetOnProgresso(TProgressoEvent Valor) { FOnProgresso = std::move(Valor); }
    // Dataset offers acodbarras, nprecovenda and adescricao. Lines in
    // Windows-1252, each ended by CR LF.
    void Exportar(TDataSet& Dataset);

private:
    QString FTipoVenda;
    QString FDepartamento;
    QString FArquivo;
    int FTotal = 0;
    TProgressoEvent FOnProgresso;
};

class TExportadorBalanco {
public:
    using TProgressoEvent =
        std::function<void(TExportadorBalanco& Sender, const QString& Texto, bool& Cancelar, int Total, int Posicao)>;

    void SetArquivo(const QString& Valor) { FArquivo = Valor; }
    void SetTotal(int Valor) { FTotal = Valor; }
    void SetOnProgresso(TProgressoEvent Valor) { FOnProgresso = std::move(Valor); }
    // Dataset offers acodproduto, acodbarras and adescricao. Code and barcode
    // in Windows-1252, the description in UTF-8; each line ended by CR LF.
    void Exportar(TDataSet& Dataset);

private:
    QString FArquivo;
    TProgressoEvent FOnProgresso;
    int FTotal = 0;
};
