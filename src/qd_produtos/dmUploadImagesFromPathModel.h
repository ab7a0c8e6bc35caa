// Unit dmUploadImagesFromPathModel: the work of the bulk upload — the image
// files of a folder, the product key each file name gives, the products found
// for them, and the upload of the matched files to the image server with the
// products marked as sent.
#pragma once

#include "uQdImagesServerClient.h"

#include <DBClient.h>

#include <QString>
#include <QStringList>

#include <functional>

struct TMyProductImageData {
    QString CodProduto, Descricao, Referencia, CodBarras;
    int TipoIdentificacao = 0;  // 0 sku, 1 partNumber, 2 gtin14
    QString ProductId, NomeArquivo;
    int ImageIndex = 0;
};

class TUploadImagesFromPathModel {
public:
    using TEstatisticas = std::function<void(int Encontrados, int ComProductId, int NaoEncontrados, int Invalidos,
                                             int Enviados, int Total)>;
    using TRegistroAlterado = std::function<void(TDataSet& DataSet)>;
    using TProgressoEtapa = std::function<void(int Etapa, int TotalEtapas, bool& Cancelar)>;
    using TProgressoRegistro = std::function<void(const QString& Texto, int Atual, int Total, bool& Cancelar)>;

    TUploadImagesFromPathModel();

    // The image files of Pasta (png, jpeg, jpg, webp, bmp, jfif), sorted
    // without regard to case.
    void ListarArquivos(const QString& Pasta);
    // One grid row per file with its key: the name without folder and
    // extension, or, by product code, the first match of ExpressaoRegular.
    void CarregarArquivos();
    // Each row's product by its key (a bound value: an apostrophe only finds
    // or misses), in a session of its own.
    void LocalizarProdutos();
    // The matched rows not yet sent, in the grid's order, six steps each.
    void EnviarImagens();
    // The product column of an identifier kind (0 code, 1 reference, 2 barcode).
    static QString ColunaChave(int TipoIdentificacao);
    static bool PastaVazia(const QString& Pasta);

    int TipoIdentificacao = 1;
    QString ExpressaoRegular;
    bool Ocupado() const { return FOcupado; }
    const QStringList& Arquivos() const { return FArquivos; }

    TEstatisticas OnEstatisticas;
    TRegistroAlterado OnRegistroAlterado;
    TProgressoEtapa OnProgressoEtapa;
    TProgressoRegistro OnProgressoRegistro;

    TClientDataSet cdsProdutos;

    // The client of the upload; by default the company's image server.
    std::function<IQdImagesServerClientPtr()> CriarCliente;

private:
    void PublicarEstatisticas();
    void Etapa(int Numero, bool& Cancelar);
    TMyProductImageData DadosDaLinha();
    void EnviarLinha(IQdImagesServerClient& Cliente, bool& Cancelar);
    void VincularProductId(const QString& CodProduto, const QString& ProductId);
    void MarcarEnviada(const QString& CodProduto, const QString& ProductId);

    QStringList FArquivos;
    bool FOcupado = false;
};

// Links the image server's ProductId to the product, in a session of its own;
// true when the row changed. A failure raises EOperationError with Falha's %1
// filled with the cause.
bool GravarProductId(const QString& CodProduto, const QString& ProductId, const QString& Falha);
