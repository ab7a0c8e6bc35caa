// Unit uLancamentoCFe: what the consumer-receipt registration screen
// (TfrmLanCFe) does below its widgets. A CF-e SAT read from its authorised
// XML file fills four in-memory datasets (header, items, payments and the
// list of inconsistencies); the user's edits of the header and payments are
// looked up and checked as they happen; the save writes the receipt as an
// outbound note of species "C", model "59", with its lines and payments,
// lets the note writer compute taxes and totals, writes the stock off and
// settles the order the receipt was tied to, all in the screen's session,
// committed retaining at the end or rolled back whole.
#pragma once

#include <DB.h>
#include <DBClient.h>
#include <dmConnection.h>
#include <uCFe_Util.h>
#include <uPergunta.h>

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class TAgentesCobranca;
class TBaseProdutos;
class TCuponsFiscaisEletronicos;
class TPOS;
class TPedidos;
namespace uCFe {
class TCFe;
}

class TLancamentoCFe : public QObject {
    Q_OBJECT
public:
    // Sessao is started by the caller and stays the screen's for its whole
    // life: every read and write of the screen runs in it.
    explicit TLancamentoCFe(IConnectionSessionPtr Sessao, QObject* Owner = nullptr);
    ~TLancamentoCFe() override;

    // The page names the checks bring forward.
    static const QString PaginaItens, PaginaInconsistencias, PaginaDadosComplementares;
    // The order kinds of the combo.
    static const QString TipoPreVenda, TipoDAV;

    // Loads the receipt of Arquivo, replacing what was there; the list of
    // inconsistencies is rebuilt even when the load fails half-way.
    void CarregarXML(const QString& Arquivo);
    void LimparDados();
    void AdicionarInconsistencia(const QString& Descricao, const QString& Tipo);
    static void ObterFormaPagamentoCFe(TMeioPagamentoCFe Valor, QString& Codigo, QString& Descricao);
    // Rebuilds the list; outside a load, an error in it raises
    // uAppCore::EValidationError "Erro: Verifique as inconsistências e tente novamente.".
    void VerificarInconsistencias();
    bool VerificarFormasPagamento(bool Relatar);
    void VerificarPedido();
    void ValidarCFOPTipoNota();
    bool PossuiServicos();
    int ContarInformacoes();
    void LimparTela();

    // The save sequence: false, writing nothing, when the user chose to look
    // at the information rows first; true after the commit.
    bool Gravar();
    void GravarCupom();
    void BaixarEstoqueCupom();
    void AtualizarPedido();

    // "Pré-Venda" or "DAV": the kind of order NUM_PEDIDO names.
    void SetTipoPedido(const QString& Tipo) { FTipoPedido = Tipo; }
    const QString& TipoPedido() const { return FTipoPedido; }
    bool PedidoCarregado();
    TPedidos& Pedido() { return *FPedidos; }
    int NotaID() const { return FNotaID; }  // the note of the last save
    IConnectionSession& Sessao() { return *FSessao; }

    // The screen shows a page by its name.
    std::function<void(const QString& Pagina)> MostrarPagina;
    // The warnings, the question before the save and its notice of success
    // go to the caller; a batch answers No (the save goes on).
    TPergunta OnPergunta;
    // The wait notice of a load or a save: shown with its text, closed with
    // an empty one.
    std::function<void(const QString& Texto)> OnAguarde;

    TClientDataSet cdsDados, cdsItens, cdsPgtos, cdsInconsistencias;
    TDataSource DSDados, DSItens, DSPgtos, DSInconsistencias;

private:
    void CriarCampos();
    void LerCFe(const QString& Arquivo);
    void LerCabecalho(const uCFe::TCFe& CFe, const QByteArray& Conteudo);
    void LerItens(const uCFe::TCFe& CFe);
    void LerPagamentos(const uCFe::TCFe& CFe);
    void DSDadosDataChange(TField& Field);
    void DSItensDataChange(TField& Field);
    void DSPgtosDataChange(TField& Field);
    void cdsDadosNewRecord();
    void cdsItensNewRecord();
    void cdsDadosCFOPChange(TField& Field);
    void cdsInconsistenciasCalcFields();
    void ExigirFormasPagamentoVinculadas(const char* Campo);
    void PessoaReacao(const char* CampoCodigo, const char* CampoNome, const char* CampoComissao, const QString& Sql,
                      const QString& ErroPedido, const QString& Aviso);
    // The steps of VerificarInconsistencias, in its order.
    void VerificarDocumento();
    void VerificarTipoNota();
    void VerificarRegistroAnterior();
    void VerificarProdutos();
    void VerificarPessoas();
    void VerificarCorretorVendedorTransporte();
    void VerificarCFOP();
    void CarregarPedido();
    void CarregarCliente();
    void LimparDestinatario();
    void Aviso(const QString& Texto);
    void Aguardar(const QString& Texto);
    void Mostrar(const QString& Pagina);
    int Contar(const QString& Sql, const QVariantMap& Parametros);
    void GravarCabecalho();
    void GravarItens();
    void GravarPagamentos();

    IConnectionSessionPtr FSessao;
    std::unique_ptr<TCuponsFiscaisEletronicos> FNotas;
    std::unique_ptr<TBaseProdutos> FProdutos;
    std::unique_ptr<TPedidos> FPedidos;
    std::unique_ptr<TAgentesCobranca> FAgentes;
    std::unique_ptr<TPOS> FPOS;
    QString FTipoPedido;
    int FNotaID = 0;
    bool FCarregando = false;
    bool FCopiandoPedido = false;
    bool FCarregandoCliente = false;
};
