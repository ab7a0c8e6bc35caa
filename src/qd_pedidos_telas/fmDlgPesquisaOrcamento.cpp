/*
 * Searches the orders table for service orders or quotations and returns the chosen number. The
 * radio buttons, the F3 to F11 keys and the Campos table share one index, which selects the
 * editor's kind, the needed right and the column compared. When seller passwords apply, building
 * the statement first obtains the seller's access and restricts the rows to that seller. A
 * one-second timer closes the access after idle time, so the next search asks for the password
 * again.
 */
#include "fmDlgPesquisaOrcamento.h"
#include "fmDlgPedeSenhaVendedor.h"

#include "uPesquisaPedidos.h"

#include <CustomEdit.h>
#include <Guard.h>
#include <SysUtils.h>
#include <dmConfigEmpresa.h>
#include <dmImageLists.h>
#include <dmUsuarios.h>
#include <ztButton.h>
#include <ztDBCtrls.h>

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QStatusBar>

namespace fmDlgPesquisaOrcamento_impl {

// One search field: its button title, the column it compares, the longest text it takes, and the
// right to check with the message shown on refusal.
struct TCampoOrcamento {
    const char* Titulo;
    const char* Coluna;  // compared with LIKE; empty for the date and the number
    int Tamanho;
    const char* Programa;  // the right the field needs, or empty
    const char* Recusa;
};

// The position is the field's number, so the order must follow the Campo constants and the
// function keys. F8 gives VK_F8 - VK_F3 = 5, which is CampoChassi and the row for v.num_chassi; a
// row inserted in the middle would shift the ones after it.
constexpr TCampoOrcamento Campos[] = {
    {"F3 - Placa", "p.placa", 8, "", ""},
    {"F4 - Cliente", "p.nomecliente", 55, "S_PESQ_NOME_CLI",
     "Usuário sem permissão para pesquisar pelo nome do cliente"},
    {"F5 - Data Emissão", "", 10, "S_PESQ_DATA", "Usuário sem permissão para pesquisar pela data de emissão"},
    {"F6 - No Controle", "", 10, "", ""},
    {"F7 - Tipo Veículo", "vt.adescricao", 100, "S_PESQ_TIPO_VEI",
     "Usuário sem permissão para pesquisar pelo tipo de veículo"},
    {"F8 - Chassi", "v.num_chassi", 20, "S_PESQ_CHAS_VEI",
     "Usuário sem permissão para pesquisar pelo chassi do veículo"},
    {"F9 - Desc. do Veículo", "v.descr_veiculo", 30, "S_PESQ_DESC_VEI",
     "Usuário sem permissão para pesquisar pela descrição do veículo"},
    {"F10 - Modelo Veículo", "v.modelo", 30, "S_PESQ_MOD_VEI",
     "Usuário sem permissão para pesquisar pelo modelo do veículo"},
    {"F11 - Situação", "s.descricao", 30, "S_PESQ_SITU_OS",
     "Usuário sem permissão para pesquisar pela modelo da(o) OS/Orçamento"},
};

// The workstation's last input as this program sees it: every key and mouse
// event of the application resets the clock.
class TRelogioEntrada : public QObject {
public:
    TRelogioEntrada() {
        FRelogio.start();
        // Installed on the application object, so input to other windows of the program counts as
        // activity too.
        if (qApp) qApp->installEventFilter(this);
    }
    qint64 Segundos() const { return FRelogio.elapsed() / 1000; }

protected:
    bool eventFilter(QObject*, QEvent* Event) override {
        switch (Event->type()) {
            case QEvent::KeyPress:
            case QEvent::MouseButtonPress:
            case QEvent::MouseMove:
            case QEvent::Wheel:
                FRelogio.restart();
                break;
            default:
                break;
        }
        // False lets the event go on to its receiver; the filter merely watches.
        return false;
    }

private:
    QElapsedTimer FRelogio;
};

qint64 SegundosSemEntradaPadrao() {
    // Created on the first call, so one filter serves all dialogs and idle time counts from that
    // call at the earliest.
    static TRelogioEntrada* relogio = new TRelogioEntrada;  // lives with the program
    return relogio->Segundos();
}

bool SenhaVendedorLigada() {
    // Without a configuration the password is off; with it on, a missing logged user is treated
    // like a non-supervisor and still has to give the password.
    return Config && Config->GetUsarSenhaParaVendedor() && !(UsuarioLogado && UsuarioLogado->GetSupervisor());
}

}  // namespace fmDlgPesquisaOrcamento_impl

using namespace fmDlgPesquisaOrcamento_impl;

std::function<bool(int& Codigo, QString& Nome)> TfrmDlgPesquisaOrcamento::PedirSenhaVendedor =
    TfrmDlgPedeSenhaVendedor::PedirSenha;
std::function<qint64()> TfrmDlgPesquisaOrcamento::SegundosSemEntrada = &SegundosSemEntradaPadrao;

TfrmDlgPesquisaOrcamento::TfrmDlgPesquisaOrcamento(QWidget* Owner) : TfrmDlgPesquisa(Owner) { CriarComponentes(); }

void TfrmDlgPesquisaOrcamento::CriarComponentes() {
    setObjectName(QStringLiteral("frmDlgPesquisaOrcamento"));
    SetClientSize(780, 500);
    // The seller's access: its padlock (panel 3) and whose it is (panel 4).
    AdicionarPainelStatus(24)->setAlignment(Qt::AlignCenter);
    AdicionarPainelStatus(220);
    // The radio buttons below take the place of the inherited field list, and CampoAtual reads
    // them instead.
    cboCampo->hide();
    lblCampo->hide();
    auto* g = new QGridLayout(AreaDetalhes());
    g->setContentsMargins(0, 0, 0, 0);
    rgCampo = new QGroupBox(QStringLiteral("Pesquisando por..."), AreaDetalhes());
    rgCampo->setObjectName(QStringLiteral("rgCampo"));
    grpCampo = new QButtonGroup(rgCampo);
    auto* campos = new QGridLayout(rgCampo);
    int i = 0;
    for (const TCampoOrcamento& c : Campos) {
        auto* r = new QRadioButton(QString::fromUtf8(c.Titulo), rgCampo);
        // The button id is the index in Campos, which CampoAtual later returns. The grid has five
        // buttons to a row: index 6 lands in row 1, column 1.
        grpCampo->addButton(r, i);
        campos->addWidget(r, i / 5, i % 5);
        ++i;
    }
    grpCampo->button(CampoPlaca)->setChecked(true);
    rgStatus = new QGroupBox(QStringLiteral("Status..."), AreaDetalhes());
    rgStatus->setObjectName(QStringLiteral("rgStatus"));
    grpStatus = new QButtonGroup(rgStatus);
    auto* status = new QVBoxLayout(rgStatus);
    i = 0;
    // The order gives the ids 0 to 4, which must match the Status constants and the letters listed
    // in MontarSQL.
    for (const char* s : {"Aberto ", "Pendente ", "Concluido", "Ag. Pgto Serviços", "Todos"}) {
        auto* r = new QRadioButton(QString::fromUtf8(s), rgStatus);
        grpStatus->addButton(r, i++);
        status->addWidget(r);
    }
    grpStatus->button(StatusTodos)->setChecked(true);
    g->addWidget(rgCampo, 0, 0);
    g->addWidget(rgStatus, 0, 1);
    g->setColumnStretch(0, 1);
    DefinirColunas({{"NUMERO", "Número", 70},
                    {"ID", "Número Anterior", 0},
                    {"PLACA", "Placa", 70},
                    {"ACODCLIENTE", "Cliente", 50},
                    {"NOMECLIENTE", "Nome", 200},
                    {"DATAEMISSAO", "Data Emi.", 80},
                    {"VALORPEDIDO", "Valor", 80},
                    {"ASTATUS", "Status", 90},
                    {"ATIPO", "Tipo", 100},
                    {"NUM_CHASSI", "Chassi", 120},
                    {"DESCR_VEICULO", "Descrição Veículo", 150},
                    {"SITUACAO", "Situação", 100}});
    // Index 1 is the ID column, so it depends on the order of the list above.
    DBGrid1->Columns()[1].SetVisible(false);
    DBGrid1->OnGetCellStyle = [this](int, TColumn&, TCellStyle& Estilo) {
        // The colour follows the raw status letter, not the text of the ASTATUS column, so STATUS
        // must stay among the selected fields.
        ColorirStatusPedido(Query1.FieldByName(QStringLiteral("STATUS")).AsString(), Estilo);
    };
    OrdemAtual = QStringLiteral("P.ID");
    tmrProtecaoSenhaVendedor.setInterval(1000);
    // idClicked fires on user clicks and not on setChecked, which is why FormShow and FormKeyDown
    // call CampoAlterado themselves.
    Ligar(grpCampo, &QButtonGroup::idClicked, this, [this] { CampoAlterado(); });
    Ligar(&tmrProtecaoSenhaVendedor, &QTimer::timeout, this, &TfrmDlgPesquisaOrcamento::tmrProtecaoSenhaVendedorTimer);
}

// checkedId is -1 when no button is checked; the field then falls back to 0, the plate, keeping
// the index into Campos valid.
int TfrmDlgPesquisaOrcamento::CampoAtual() const { return qMax(0, grpCampo->checkedId()); }

void TfrmDlgPesquisaOrcamento::FormShow() {
    // The caption is set here and not in the constructor because Pesquisar assigns OrdemServico
    // after creating the form.
    SetCaption(OrdemServico ? QStringLiteral("Pesquisa Ordens de Serviços") : QStringLiteral("Pesquisa Orçamentos"));
    TfrmDlgPesquisa::FormShow();
    CampoAlterado();
    if (SenhaVendedorLigada()) tmrProtecaoSenhaVendedor.start();
    StatusBar1DrawPanel();
}

void TfrmDlgPesquisaOrcamento::CampoAlterado() {
    const int campo = CampoAtual();
    // The old text is dropped before the editor changes kind, since a plate or name would make no
    // sense as a date or number. Today's date is filled in last, once the editor is set up for
    // dates.
    edtWhat->SetText(QString());
    const TTextoPesquisa tipo = campo == CampoDataEmissao  ? TTextoPesquisa::Data
                                : campo == CampoNoControle ? TTextoPesquisa::Numero
                                                           : TTextoPesquisa::Livre;
    AjustarTextoPesquisa(*edtWhat, tipo, Campos[campo].Tamanho);
    if (campo == CampoDataEmissao) edtWhat->SetAsDateTime(Date());
}

void TfrmDlgPesquisaOrcamento::FormKeyDown(Word& Key, TShiftState Shift) {
    // The base sees the key first; if it sets Key to 0, neither branch below applies.
    TfrmDlgPesquisa::FormKeyDown(Key, Shift);
    if (Key >= VK_F3 && Key <= VK_F11) {
        const int campo = Key - VK_F3;
        grpCampo->button(campo)->setChecked(true);
        CampoAlterado();
        // Choosing the date by F5 leaves the box empty, undoing the current date CampoAlterado has
        // just put there; a click on the radio button keeps that date.
        if (Key == VK_F5 || Key == VK_F6) edtWhat->SetText(QString());
        Key = 0;
    } else if (Key == VK_RETURN) {
        Key = 0;
        btnPesquisar->click();
    }
}

// Every typed value travels as a parameter; only texts from code (the status
// letters, the type) are written into the statement.
void TfrmDlgPesquisaOrcamento::MontarSQL() {
    Query1.Campos = QStringLiteral(
        "p.id, p.numero, c.anome, p.dataemissao, vt.adescricao, p.status, case p.status  when 'A' then 'Aberto' "
        "when 'B' then 'Baixado' when 'C' then 'Cancelado' when 'X' then 'Bx. no Caixa' when 'Y' then 'Ag. Pgto "
        "Serviços' when 'P' then 'Ag. Pagamento' end as AStatus, p.placa, p.nomecliente, p.valorpedido, "
        "c.acodcliente, p.tipo, case p.tipo when 'X' then 'Orcamento' when 'R' then 'Ordem de Serviço' end ATipo, "
        "v.num_chassi, v.descr_veiculo, s.descricao situacao, p.vendedor_id");
    // Left joins keep orders with no matching customer, vehicle or situation in the list. A
    // condition on a joined column still drops them, as LIKE is not true for null.
    Query1.Tabelas = QStringLiteral(
        "pedidos p left join cliente c on (p.cliente_id = c.acodcliente) left join veiculos v on (p.placa = "
        "v.placa) left join veiculos_tipos vt on (v.tipo_id = vt.id) left join situacoes s on (p.situacao = s.id) ");
    const int campo = CampoAtual();
    const TCampoOrcamento& c = Campos[campo];
    // Checked before the text is looked at, so a user without the right is refused even when the
    // box is empty.
    if (*c.Programa && !(UsuarioLogado && UsuarioLogado->Permissoes().PodeAcessar(QLatin1String(c.Programa))))
        throw ESecurityError(QString::fromUtf8(c.Recusa));
    QStringList condicoes;
    const QString texto = edtWhat->Text().trimmed();
    // Empty text adds no condition for the field; the status, type and seller conditions still
    // apply.
    if (!texto.isEmpty()) {
        if (campo == CampoDataEmissao) {
            const auto [inicio, fim] = LimitesDoDia(texto, 999);
            DefinirParametro(QStringLiteral("inicio"), inicio);
            DefinirParametro(QStringLiteral("fim"), fim);
            condicoes << QStringLiteral("p.dataemissao between :inicio and :fim");
        } else if (campo == CampoNoControle) {
            DefinirParametro(QStringLiteral("numero"), StrToInt64(texto));
            condicoes << QStringLiteral("p.numero = :numero");
        } else {
            // Matches from the beginning of the column, in upper case: "abc1" becomes "ABC1%".
            DefinirParametro(QStringLiteral("texto"), texto.toUpper() + u'%');
            condicoes << QLatin1String(c.Coluna) + QStringLiteral(" like :texto");
        }
    }
    if (StatusSet == -1 || StatusSet == 95) {
        const char* letras[] = {"A", "P", "B", "Y", ""};
        const int s = qMax(0, grpStatus->checkedId());
        if (*letras[s]) condicoes << QStringLiteral("p.status = '%1'").arg(QLatin1String(letras[s]));
    } else {
        const QString status = CondicaoStatusPedido(QStringLiteral("p.status"), StatusSet, true);
        if (!status.isEmpty()) condicoes << status;
    }
    condicoes << (OrdemServico ? QStringLiteral("p.tipo = 'R'") : QStringLiteral("p.tipo = 'X'"));
    if (SenhaVendedorLigada()) {
        // This may open the password prompt in the middle of a search. It must come before the
        // parameter is set, because it fills FCodVendedor; a refusal throws before Condicoes is
        // replaced.
        if (!ObterAcessoVendedor()) throw ESecurityError(QStringLiteral("Acesso negado"));
        DefinirParametro(QStringLiteral("vendedor"), FCodVendedor);
        condicoes << QStringLiteral("p.vendedor_id = :vendedor");
    }
    Query1.Condicoes.Clear();
    Query1.Condicoes.Add(condicoes.join(QStringLiteral(" and ")));
}

void TfrmDlgPesquisaOrcamento::AlternarOrdenacao(TColumn& Column) {
    const QString campo = Column.FieldName().toUpper();
    // These columns need their own sort expressions: id and placa exist in more than one joined
    // table, and ASTATUS is a computed text, so it sorts by the letter behind it.
    const QString colunas[][2] = {{QStringLiteral("ID"), QStringLiteral("P.ID")},
                                  {QStringLiteral("PLACA"), QStringLiteral("P.PLACA")},
                                  {QStringLiteral("ASTATUS"), QStringLiteral("P.STATUS")},
                                  {QStringLiteral("NUM_CHASSI"), QStringLiteral("V.NUM_CHASSI")}};
    for (const auto& c : colunas)
        if (campo == c[0]) {
            // A second click on the same column reverses it: P.PLACA becomes P.PLACA DESC, and a
            // third click returns to P.PLACA.
            OrdemAtual = OrdemAtual == c[1] ? c[1] + QStringLiteral(" DESC") : c[1];
            return;
        }
    TfrmDlgPesquisa::AlternarOrdenacao(Column);
}

bool TfrmDlgPesquisaOrcamento::ObterAcessoVendedor() {
    // Access that is still open is reused, so repeated searches do not ask again until the idle
    // limit closes it.
    if (FAcessoAberto) return true;
    // No tick runs while the prompt is open. After a refusal the timer stays stopped until a later
    // prompt succeeds; there is no open access for it to close meanwhile.
    tmrProtecaoSenhaVendedor.stop();
    int codigo = 0;
    QString nome;
    if (!PedirSenhaVendedor || !PedirSenhaVendedor(codigo, nome)) return false;
    FCodVendedor = codigo;
    FNomeVendedor = nome;
    // The code is padded to three digits: seller 7 appears as "007-" followed by the name.
    SetTextoStatus(4, Format(QStringLiteral("Acesso liberado para: %.3d-%s"), {codigo, nome}));
    FLimiteOcioso = 15000;
    FAcessoAberto = true;
    StatusBar1DrawPanel();
    tmrProtecaoSenhaVendedor.start();
    return true;
}

void TfrmDlgPesquisaOrcamento::tmrProtecaoSenhaVendedorTimer() {
    if (!SenhaVendedorLigada()) return;
    // Both sides are whole seconds: 15000 / 1000 is 15, so 14.9 idle seconds count as 14 and keep
    // the access open. FCodVendedor keeps the last seller after closing, so FAcessoAberto is what
    // tells whether it still holds.
    if (FAcessoAberto && SegundosSemEntrada && SegundosSemEntrada() >= FLimiteOcioso / 1000) {
        FAcessoAberto = false;
        SetTextoStatus(4, QString());
    }
    StatusBar1DrawPanel();
    StatusBar1->repaint();
}

void TfrmDlgPesquisaOrcamento::StatusBar1DrawPanel() {
    auto* painel = StatusBar1->findChild<QLabel*>(QStringLiteral("Panel3"));
    if (!painel || !SenhaVendedorLigada()) return;
    const TImageList vazia(QSize(16, 16));
    const TImageList& cadeado = ImageLists ? ImageLists->ilCadeado : vazia;
    painel->setPixmap(cadeado.Imagem(FAcessoAberto ? 0 : 1));
}

bool TfrmDlgPesquisaOrcamento::Pesquisar(bool OrdemServico, int& Numero, int StatusSet) {
    TFormPtr<TfrmDlgPesquisaOrcamento> f(TForm::Create<TfrmDlgPesquisaOrcamento>());
    // Both values must be set before ShowModal, as FormShow and MontarSQL read them. Numero is
    // left untouched unless the user confirms a row.
    f->OrdemServico = OrdemServico;
    f->StatusSet = StatusSet;
    if (f->ShowModal() != mrOk) return false;
    Numero = f->Query1.FieldByName(QStringLiteral("NUMERO")).AsInteger();
    return true;
}
