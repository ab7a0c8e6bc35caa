// Unit dmDownloadImagesFromFDB: the product photos stored in the database
// (produtos.gfotoproduto) written to a folder as PNG files named after each
// product's key, optionally one sub-folder per brand, to be analysed and sent
// to the image server by the bulk upload.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

class TDownloadImageFromFDB {
public:
    // Texto, Atual, Total, var Cancelar: the same shape as the upload's row progress.
    using TProgresso = std::function<void(const QString& Texto, int Atual, int Total, bool& Cancelar)>;

    // Every stored photo, 20 rows at a time, to Pasta\<key>.PNG or, with
    // PorMarca, Pasta\<00007-BRAND>\<key>.PNG. TipoIdentificacao: 0 code,
    // 1 reference, 2 barcode. Names are made safe as file names. "Operação
    // cancelada pelo usuário" (EValidationError) when the progress asks to
    // stop; files written stay.
    void ExtrairImagens(const QString& Pasta, bool PorMarca, int TipoIdentificacao);
    // One photo as a PNG file (an existing one replaced); EValidationError
    // without bytes, EReadError when they are not a picture.
    static void SalvarImagem(const QByteArray& Stream, const QString& Arquivo);

    TProgresso OnProgresso;
    // Products whose stored photo is not a picture: skipped, "code - description".
    QStringList Ignoradas;

private:
    bool Progresso(const QString& Texto, int Atual, int Total);
};
