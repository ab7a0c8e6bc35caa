// Unit uPreLanNFeEnt: what the NF-e pre-entry keeps of a supplier's authorised
// note (nfeProc) before an inbound note is made of it. The file is checked
// (schema and the signature of infNFe), read into three text-only record
// sets, its items tied to our products (remembered per supplier code in
// produtos_fornecedor), and the confirmation's checks run here, so that the
// dialog and its tests share one set of rules. Every value read from the file
// is text in the process's number format: money with 2 decimals, unit prices
// with 10, quantities with 4, dates as dd/mm/yyyy.
#pragma once

#include <DBClient.h>
#include <dmConnection.h>
#include <uPergunta.h>

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

struct _xmlNode;
class TCadProdutosPorCompra;

// One text field of a record set: its name and width (longer values are cut).
struct TCampoPreLan {
    const char* Nome;
    int Tamanho;
};

class TPreLanNFeEnt : public QObject {
    Q_OBJECT
public:
    // The identifier typed for an item.
    enum class TTipoCodigoProduto { tcCodigo = 0, tcReferencia = 1, tcCodBarras = 2 };

    explicit TPreLanNFeEnt(QObject* Owner = nullptr, TDBContext Ctx = TDBContext::Compartilhado());
    ~TPreLanNFeEnt() override;

    // The fields of each record set, in declared order.
    static const std::vector<TCampoPreLan>& CamposDados();
    static const std::vector<TCampoPreLan>& CamposItens();
    static const std::vector<TCampoPreLan>& CamposDuplicatas();

    TClientDataSet cdsDados;       // one header row
    TClientDataSet cdsItens;       // one row per det, in the order of Ordem
    TClientDataSet cdsDuplicatas;  // one row per dup with an nDup

    // The NF-e core library's check of the file's text: procNFe_v4.00.xsd of
    // PastaSchemas and the XML-DSig of infNFe. Raises EValidationError with
    // the library's message; a DOCTYPE is refused before anything is parsed.
    static void VerificarArquivoNFe(const QByteArray& Xml, const QString& PastaSchemas);

    // Reads the file into the three record sets, replacing what they held.
    // Raises on a missing file, on a file that is no whole nfeProc (one of
    // ide, emit, dest, det or protNFe missing: "O XML não contém o grupo
    // %s"), on a value that cannot be read (line and field named), and when
    // the issuer is identified by a CPF no supplier has. Only a note whose
    // protocol authorises it (cStat 100 or 150) under its own key (infNFe's
    // Id) and environment is read; that key goes to the field chNFe, the one
    // the duplicate check and the inbound note use. Lido() tells whether
    // the reading went to its end (the dialog's OK).
    void CarregarXML(const QString& NomeArquivo);
    // The same over a text already in memory.
    void CarregarTextoXML(const QByteArray& Xml);
    // The file's text through VerificarArquivoNFe (schemas folder of the
    // station) before CarregarTextoXML, as the dialog does when a file is picked.
    void VerificarECarregarXML(const QString& NomeArquivo);

    // What the reading asks of the database, so that the reading alone can be
    // run without one (fuzzing): the company's CNPJ, the product of a
    // supplier code's link (empty: none) and the issuer check, which raises
    // to stop before the instalments.
    struct TAcessoBanco {
        std::function<QString()> CNPJEmpresa;
        std::function<QString(const QString& CodFornecedor)> ProdutoDoVinculo;
        std::function<void()> VerificarEmitente;
    };
    void LerTextoXML(const QByteArray& Xml, const TAcessoBanco& Banco);
    bool Lido() const { return FLido; }
    QString VersaoLayout() const { return FVersao; }

    // emit_CNPJ, else emit_CPF; EValidationError when both are blank.
    QString GetDocumentoEmitente();
    // Registers the issuer as a supplier (own transaction).
    void CadastrarFornecedor();

    // Association of the current item (cdsItens) with one of our products.
    bool AssociarProduto(const QString& Codigo, TTipoCodigoProduto Tipo);
    void TratarCodigoInformado(TField& Campo, TTipoCodigoProduto Tipo);
    // The text typed into ACODPRODUTO as it is stored (zero-padded when the
    // company has a fixed code length and the station reads no barcodes there).
    static QString FormatarCodigoDigitado(const QString& Texto);
    // A key typed into the item grid's column Campo: a letter becomes upper
    // case in AREFERENCIA, and in ACODPRODUTO while the company has no fixed
    // code length; with one, a letter there is refused (false: beep).
    static bool FiltrarTecla(const QString& Campo, QChar& Tecla);
    // The popup actions over every item still without a product.
    void LocalizarPorCodigoNFe();
    void LocalizarPorEAN();
    void LocalizarPorDescricao();
    // Reference guessed from a description: what comes before its first "-",
    // in upper case; empty without "-".
    static QString ReferenciaDaDescricao(const QString& xProd);
    void LimparAssociacao();         // the current item, after the question
    void LimparTodasAssociacoes();   // every item, after the question

    // Confirmation (OK): raises the first refusal, in the order the user
    // would meet them. NumPedCompra is the order number typed (0 for none)
    // and is set to 0 where the refusal resets it.
    bool ValidarPedidoCompra = false;
    void VerificarNotaLancada(const QString& ChaveAcesso);
    void ValidarPedido(int& NumPedCompra);
    void VerificarAssociacoes();
    void VerificarUnidades();
    void ValidarConfirmacao(int& NumPedCompra);

    // Hands the items without a product to the products-by-purchase dialog
    // and associates them with what it registered.
    void CadastrarProdutos();

    // What the dialog sets: the unit registration (rows of product,
    // description, NF-e unit; true when it ended with OK) and the
    // products-by-purchase run (true when it ended with OK). Unset, nothing
    // is registered: the missing units are refused and no product is made.
    std::function<bool(const std::vector<QStringList>& Unidades)> CadastrarUnidades;
    std::function<bool(TCadProdutosPorCompra& Cadastro)> CadastrarProdutosPorCompra;
    // Where a refusal sends the user: the order number, the item grid.
    std::function<void()> OnFocarPedido, OnFocarItens;

    // Questions and warnings go to the dialog (MessageBox); without one they
    // take the answer nobody pressing gives (No).
    TPergunta OnPergunta;

    bool Carregando = false;
    bool AtualizandoPorCodigo = false;
    bool AtualizandoPorReferencia = false;
    bool AtualizandoPorCodBarras = false;

private:
    void CriarConjuntos();
    void LerItens(_xmlNode* PrimeiroDet, bool V400, const TAcessoBanco& Banco);
    QString CNPJEmpresaAtual();
    void VerificarEmitente();
    void LigarEventos();
    void GravarVinculo(const QString& CodProduto);
    void ParaCadaItemSemProduto(const std::function<void()>& Acao);
    void ExcluirVinculo();
    TDBContext Ctx;
    bool FLido = false;
    QString FVersao;
};
