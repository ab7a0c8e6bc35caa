// Unit fmLanPedidosCompra: "Lançamento de Pedidos de Compra": purchase orders
// entered, edited, deleted, approved, refused, reversed, printed and e-mailed,
// and purchase requests linked to their lines. All the data work is the
// order object's; every status action runs on the stored order in a session
// of its own, committed whole or rolled back, and the order is read again.
#pragma once

#include <fmToolBarForm.h>

#include <DB.h>
#include <dmConnection.h>

#include <QVariant>

#include <functional>
#include <memory>

class QJsonArray;
class QJsonObject;
class QLabel;
class QMenu;
class QTabWidget;
class QToolButton;
class TDBEdit;
class TDBLookupComboBox;
class TDBMemo;
class TPedidosCompra;
class TSpeedButton;
class TztDBGrid;
class TztDbValueCombobox;
class TztEdit;
struct TSMTPData;

class TfrmLanPedidosCompra : public TfrmToolBarForm {
    Q_OBJECT
public:
    explicit TfrmLanPedidosCompra(QWidget* Owner = nullptr);
    ~TfrmLanPedidosCompra() override;

    // Opens the screen on one order: by number among the purchase orders, or
    // by id; with CodProduto on that product's line, page "Itens (F8)".
    // Without the access right on "LANPEDCOMPRA": Exception "Acesso negado".
    // An order not found leaves the screen open and empty.
    static TfrmLanPedidosCompra* Exibir(bool PorNumero, const QVariant& Chave, const QString& CodProduto = {});

    // What this screen opens of libraries it does not link; the hub sets them.
    struct TServicos {
        // The supervisor's authorisation of a right: his code and name.
        std::function<bool(const QString& Permissao, const QString& Mensagem, int& Usuario, QString& Nome)> Autorizar;
        // The sending dialog of the order's e-mail (the simplified one unless set).
        std::function<void(const TSMTPData& Smtp, const QString& Assunto, const QString& Anexo,
                           const QString& Destinatario, const QString& CorpoHtml)>
            EnviarEmail;
        // The request registry on the request of that visible code.
        std::function<void(int Codigo)> AbrirSolicitacao;
    };
    static TServicos& Servicos();

    TPedidosCompra& Pedido() { return *FPedido; }

    QLabel* lblNumPedido{};
    TztEdit* edtNumPedido{};
    TSpeedButton* spdFindPedido{};
    TDBEdit* edtDataEmissao{};
    TztDbValueCombobox* cbxStatus{};
    TztDbValueCombobox* cbxStatusAtend{};
    TDBEdit* edtContato{};
    QTabWidget* pgcPrincipal{};
    QWidget* tsGeral{};
    QWidget* tsItens{};
    QWidget* tsHistorico{};
    TDBEdit* edtFornecedor{};
    TSpeedButton* spdFindFornecedor{};
    TDBEdit* edtNomeFornecedor{};
    TDBEdit* edtTransportador{};
    TSpeedButton* spdFindTransportador{};
    TDBEdit* edtNomeTransportador{};
    TztDbValueCombobox* cbxTipoFrete{};
    TDBEdit* edtVrFrete{};
    TDBEdit* edtCondicaoPgto{};
    TDBLookupComboBox* cbxFormaPgto{};
    TDBEdit* edtDataEntrega{};
    TDBEdit* edtDiasEntrega{};
    TDBMemo* memObservacao{};
    TztDBGrid* dbgItens{};
    QLabel* lblTotais{};
    TztDBGrid* dbgSolicitacoes{};
    TztDBGrid* dbgHistorico{};
    TDBMemo* memHistorico{};
    QToolButton* tbAcoes{};
    QMenu* pmAcoes{};

    TDataSource DSItens, DSSolicitacoes, DSHist, DSFormasPgto;
    TAction* actAprovar{};
    TAction* actRecusar{};
    TAction* actEstornar{};
    TAction* actEnviarEmail{};
    TAction* actCancelarSolicitacoes{};
    TAction* actDesvincularSolicitacoes{};
    TAction* actInfoPedido{};
    TAction* actTabGeralShow{};
    TAction* actTabItensShow{};
    TAction* actAbrirCadProduto{};
    TAction* actAuditoria{};
    TAction* actEstatisticasProduto{};
    TAction* actAbrirConsultaProdutosPorReferencia{};
    TAction* actAdicionarItensPorSolicitacoes{};
    TAction* actExcluirItem{};
    TAction* actAbrirCadSolicitacao{};
    TAction* actAdicionarSolicitacoes{};

    // Leaving the number box: the purchase order of that number, or "Registro não encontrado".
    void CarregarPedido();
    void Aprovar();
    void Recusar();
    void Estornar();
    void CancelarSolicitacoes();
    void DesvincularSolicitacoes();
    void AdicionarItensPorSolicitacoes();
    void AdicionarSolicitacoesAoItem();
    void ExcluirItem();
    // One chosen request: the line of its product edited or appended, the
    // request linked once, the line's quantity the sum of its links.
    void IncluirItemDaSolicitacao(const QString& Produto, const QString& CodigoSc);
    void PesquisarPedido();
    void PesquisarFornecedor(bool Transportador);
    void PesquisarProduto();
    void PesquisarSolicitacao();
    void FormKeyDown(Word& Key, TShiftState Shift) override;
    void FormKeyPress(QChar& Key) override;
    // A character typed into the lines' grid column Campo as the column takes
    // it: upper case in unit, barcode and references; a reference keeps only
    // its character set; a numeric code of DigitosCodigo > 0 digits only. A
    // refused character comes back null.
    static QChar FiltrarTeclaItem(const QString& Campo, QChar Key, int DigitosCodigo);

protected:
    void FormCreate() override;
    void FormShow() override;
    void Incluir() override;
    void Gravar() override;
    void Excluir() override;
    void Cancelar() override;

private:
    void CriarComponentes();
    void CriarAcoes();
    void MontarColunas();
    void AtualizarTotais();
    void AtualizarCorStatus();
    bool PedidoCarregado() const;
    QString Status() const;
    // The audit line of this screen: the order, its supplier and value, the user.
    QString TextoAuditoria(const char* Formato, int Usuario, const QString& NomeUsuario);
    // The right's holder: the user, or a supervisor who authorises; false when none.
    bool ObterAutorizacao(const QString& Permissao, const QString& Mensagem, int& Usuario, QString& Nome);
    // Runs Operacao in a session of its own ("read_committed", "rec_version",
    // "nowait") with the audit line, and commits; rolled back on any error.
    void ExecutarNaSessao(const std::function<void(TDBContext Ctx)>& Operacao);
    // The reason-asking pattern of refusal, reversal and the requests' actions.
    struct TAcaoMotivo;
    void ExecutarComMotivo(const TAcaoMotivo& Acao);
    void ExecutarAprovacao(int Usuario, const QString& Nome);
    void SolicitarAprovacao();
    void RecarregarPeloNumero();
    void ExigirAberto();
    // The requests the selection dialog returns ("produtos"); none when it is
    // cancelled, and none with its notice when nothing was chosen.
    QJsonArray SelecionarSolicitacoes(QJsonObject& Parametros);

    IConnectionSessionPtr FSessao;
    TPedidosCompra* FPedido = nullptr;
};
