// Unit dmProdutosComposicao: what the product composition screen edits as
// one record: a product of the current company with its bill of materials,
// its purchase and composition unit conversions, its default line and the
// files attached to it. The
// checks of the rows are here, so that the screen only shows them.
#pragma once

#include <dmConnection.h>

#include <System.h>

#include <QByteArray>
#include <QList>
#include <QString>

struct TItemComposicaoProduto {
    int Id = 0;  // 0: a new row
    QString Item;
    QString Descricao;  // read only
    double Qtde = 0;
    QString Unid;
    double Peso = 0;  // kg of the item, to add up the finished product's weight
    QString Observacao;
};

// quantity in Unidade × Fator = quantity in the product's stock unit.
struct TUnidadeConversao {
    int Id = 0;  // 0: a new row
    QString Unidade;
    double Fator = 1;
    QString Descricao;  // read only; purchase units only
};

// A file attached to the product, kept whole in the database.
struct TAnexoProduto {
    int Id = 0;  // 0: a new row
    QString Descricao;    // the subject
    QString NomeArquivo;  // without its folder
    QByteArray Conteudo;
    TDateTime DataHora;
    int UsuarioId = 0;
    QString NomeUsuario;  // read only
};

struct TProdutoComposicao {
    QString CodProduto;
    QString Descricao;
    QString Unidade;
    QString Tipo;
    int LinhaId = 0;  // 0: none
    QString DescLinha;
    QList<TItemComposicaoProduto> Itens;
    QList<TUnidadeConversao> UnidadesCompra;
    QList<TUnidadeConversao> UnidadesComposicao;
    QList<TAnexoProduto> Anexos;  // by the time they were attached
};

// One node of the drawn bill of materials: the item with its own items.
struct TNoComposicao {
    QString Codigo;
    QString Descricao;
    QList<TNoComposicao> Itens;
};

struct TDetalheItemComposicao {
    double Qtde = 0;
    QString Unid;
    QString Observacao;
};

class TProdutosComposicao {
public:
    // The current company's product with its lists; false when there is none.
    static bool Carregar(TDBContext Ctx, const QString& CodProduto, TProdutoComposicao& Produto);
    // The item typed in a composition row: its stored code, its name and,
    // when the row has no unit yet, its stock unit. False (and the three
    // emptied) when the company has no such product.
    static bool CarregarItem(TDBContext Ctx, const QString& CodItem, TItemComposicaoProduto& Linha);
    // The checks of the item of row Indice as it is typed: a registered raw
    // material, not the product itself, not already in the composition, and
    // not an item whose own composition holds the product (which would make
    // the explosion endless). EValidationError with the message.
    static void ValidarItem(TDBContext Ctx, const TProdutoComposicao& Produto, int Indice);
    // A registered unit of measure; EValidationError otherwise.
    static void ValidarUnidadeMedida(TDBContext Ctx, const QString& Unidade);
    // Row Indice of a unit list: a registered unit, not repeated; a purchase
    // factor above 0 (composition factors are free).
    static void ValidarUnidade(TDBContext Ctx, const QList<TUnidadeConversao>& Lista, int Indice, bool Compra);
    static QString DescricaoUnidade(TDBContext Ctx, const QString& Unidade);
    // A line's description; false when there is no line of that code.
    static bool DescricaoLinha(TDBContext Ctx, int LinhaId, QString& Descricao);
    // The checks before saving and the save of the whole record in Ctx's
    // transaction: the four lists are written as they stand (rows no
    // longer listed are deleted, new rows take generator ids) and the
    // default line is set when one is given. Produto comes back with its ids.
    static void Gravar(TDBContext Ctx, TProdutoComposicao& Produto);
    // The product row itself, with its composition, after an audit line.
    static void Excluir(TDBContext Ctx, const QString& CodProduto);
    // A file to attach under the subject Descricao, by the logged-on user
    // now: a subject of more than 4 characters not already listed (case
    // apart), a file that exists and holds at most TamanhoMaximoAnexo bytes.
    // EValidationError with the message otherwise. Saved with the product.
    static constexpr qint64 TamanhoMaximoAnexo = 2097152;
    static TAnexoProduto NovoAnexo(const TProdutoComposicao& Produto, const QString& Arquivo, const QString& Descricao);
    // The subject and file checks of NovoAnexo, made before a picture is
    // previewed and reduced: the file's size counts only once reduced.
    static void ValidarNovoAnexo(const TProdutoComposicao& Produto, const QString& Arquivo, const QString& Descricao);
    // A file whose extension, as written, is "jpg" or "jpeg": a picture
    // reduced before it is attached.
    static bool AnexoJpeg(const QString& Arquivo);
    // EValidationError "O arquivo selecionado não é uma imagem JPEG válida"
    // for a file the JPEG codec cannot read.
    static void ValidarJpeg(const QString& Arquivo);
    // The picture scaled to PercTamanho % of its sides and stored at quality
    // 100 - PercCompressao, written into Pasta under the picture's own file
    // name (the attachment keeps its name); the path written. Refused
    // (EValidationError) as ValidarJpeg refuses, and for a size of 0 % or
    // less or a compression outside 0 to 100 %.
    static QString ReduzirJpeg(const QString& Arquivo, const QString& Pasta, int PercTamanho, int PercCompressao);
    // The attachment's bytes written into Pasta under its own file name (any
    // folder a stored name might carry is left out); the file's path.
    static QString GravarArquivoAnexo(const TAnexoProduto& Anexo, const QString& Pasta);
    // The stored bill of materials under the product, item by item.
    static QList<TNoComposicao> Arvore(TDBContext Ctx, const QString& CodProduto);
    // The composition row of Item in Pai's composition; false when none.
    static bool DetalheItem(TDBContext Ctx, const QString& Pai, const QString& Item, TDetalheItemComposicao& Detalhe);
};
