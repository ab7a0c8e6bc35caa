#include "fmConAvanCupons.h"

#include <dmCFOPs.h>
#include <CustomEdit.h>
#include <DBGrids.h>
#include <Guard.h>
#include <Math.h>
#include <SysUtils.h>
#include <dmConsulta.h>
#include <dmEmpresas.h>
#include <dmImageLists.h>
#include <fmDlgPesquisaCFOP.h>
#include <fmDlgPesquisaCliente.h>
#include <frPeriodo.h>
#include <uAppCore.h>
#include <uCriteriaImpl.h>
#include <uVarConst.h>
#include <ztCtrls.h>
#include <ztDBCtrls.h>
#include <ztDialogs.h>

#include <DateUtils.h>
#include <Variants.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>

namespace fmConAvanCupons_impl {

// Column expression of the ECF number: four digits, so "7", "07" and
// "0007" are one printer; no number (or zero) matches no typed value.
const char* const ExpressaoECF = "nullif(right('0000' || n.num_ecf,4), '0000')";

const struct {
    const char* Campo;
    const char* Titulo;
    int Largura;
} ColunasGrade[] = {
    {"DOCUMENTO", "Nº COO", 70},        {"MODELO", "Modelo", 50},         {"COD_PART", "Cód Partic", 70},
    {"NOME_PART", "Nome Partic", 220},  {"DVENDA", "Dt. Emissão", 120},   {"DENTSAID", "Dt. Ent/Sai", 120},
    {"VALOR_CONTABIL", "Valor", 90},    {"DESC_STATUS", "Status", 130},   {"CFOP", "CFOP", 50},
    {"NUM_PED", "Nº Pedido", 80},       {"NUM_ECF", "Nº ECF", 55},        {"CCF", "Nº CCF", 60},
    {"CONT_REINICIO_OP", "Nº CRO", 55}, {"CONT_REDUCAO_Z", "Nº CRZ", 55},
};

const char* const OrdensCupom[] = {"n.dvenda", "n.dentsaid", "n.documento"};

TztEdit* NovoNumero(QWidget* Pai, const char* Nome, int Digitos) {
    auto* e = new TztEdit(Pai, QLatin1String(Nome));
    e->SetOptions(foNumeric);
    e->SetMaxLength(Digitos);
    e->SetAlignment(taRightJustify);
    e->setFixedWidth(16 + 9 * Digitos);
    return e;
}

TztEdit* NovoNome(QWidget* Pai, const char* Nome) {
    auto* e = new TztEdit(Pai, QLatin1String(Nome));
    e->SetReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    e->SetColor(QColor(192, 192, 192));
    e->setMinimumWidth(300);
    return e;
}

QToolButton* NovaLupa(QWidget* Pai, const char* Nome) {
    auto* b = new QToolButton(Pai);
    b->setObjectName(QLatin1String(Nome));
    b->setFocusPolicy(Qt::NoFocus);
    QPixmap lupa;
    CarregarImagemDaBarra(24, lupa);
    b->setIcon(lupa);
    return b;
}

// The number a checked filter holds; a blank one is refused naming the filter.
int NumeroDoFiltro(const QCheckBox* Caixa, const TztEdit* Edit) {
    const QString texto = Edit->Text().trimmed();
    bool ok = false;
    const int n = texto.toInt(&ok);
    if (!ok) {
        QString nome = Caixa->text();
        nome.remove(u'&');
        throw uAppCore::EValidationError(Format(QStringLiteral("Informe um número válido em \"%s\"."), {nome}));
    }
    return n;
}

}  // namespace fmConAvanCupons_impl

using namespace fmConAvanCupons_impl;

TfrmConAvanCupons::TServicos& TfrmConAvanCupons::Servicos() {
    static TServicos servicos;
    return servicos;
}

TfrmConAvanCupons::TfrmConAvanCupons(QWidget* Owner) : TfrmCustomConAvan(Owner) {
    setObjectName(QStringLiteral("frmConAvanCupons"));
    SetCaption(QStringLiteral("Consulta Avançada de Cupons"));
    lblNomeConsulta->setText(QStringLiteral("Consulta Avançada de Cupons Fiscais"));
    CriarFiltros();
    CriarResultados();
}

TfrmConAvanCupons::~TfrmConAvanCupons() { DSDados.SetDataSet(nullptr); }

TfrmConAvanCupons* TfrmConAvanCupons::Exibir() {
    auto* f = TForm::Create<TfrmConAvanCupons>();
    f->Show();
    return f;
}

void TfrmConAvanCupons::CriarFiltros() {
    QWidget* pai = pnlFiltros;
    auto* grade = new QGridLayout(pai);
    grade->setContentsMargins(0, 8, 0, 0);
    grade->setVerticalSpacing(6);
    const auto caixa = [pai](const char* Nome, const QString& Texto) {
        auto* c = new QCheckBox(Texto, pai);
        c->setObjectName(QLatin1String(Nome));
        return c;
    };
    const auto rotulo = [pai](const QString& Texto) { return new QLabel(Texto, pai); };
    int linhaAtual = 0;
    const auto linha = [&](QWidget* Rotulo, std::initializer_list<QWidget*> Widgets) {
        auto* l = new QHBoxLayout;
        for (QWidget* w : Widgets) l->addWidget(w);
        l->addStretch();
        grade->addWidget(Rotulo, linhaAtual, 0);
        grade->addLayout(l, linhaAtual, 1);
        ++linhaAtual;
    };

    fmePeriodo = new TfmePeriodo(pai);
    fmePeriodo->setObjectName(QStringLiteral("fmePeriodo"));
    fmePeriodo->SetDataInicial(QVariant::fromValue(Date()));
    fmePeriodo->SetDataFinal(QVariant::fromValue(Date()));
    linha(rotulo(QStringLiteral("Período")), {fmePeriodo});
    cboTipoData = new QComboBox(pai);
    cboTipoData->setObjectName(QStringLiteral("cboTipoData"));
    cboTipoData->addItems({QStringLiteral("Data de Emissão"), QStringLiteral("Data de Entrada/Saída")});
    linha(rotulo(QStringLiteral("Tipo de Data")), {cboTipoData});

    chkParticipante = caixa("chkParticipante", QStringLiteral("Participante"));
    edtCodParticipante = NovoNumero(pai, "edtCodParticipante", 7);
    spdParticipante = NovaLupa(pai, "spdParticipante");
    edtNomeParticipante = NovoNome(pai, "edtNomeParticipante");
    linha(chkParticipante, {edtCodParticipante, spdParticipante, edtNomeParticipante});

    cboModelo = new QComboBox(pai);
    cboModelo->setObjectName(QStringLiteral("cboModelo"));
    cboModelo->addItem(QStringLiteral("Cupom Fiscal"));
    linha(rotulo(QStringLiteral("Modelo")), {cboModelo});

    chkCFOP = caixa("chkCFOP", QStringLiteral("CFOP"));
    edtCFOP = NovoNumero(pai, "edtCFOP", 4);
    spdCFOP = NovaLupa(pai, "spdCFOP");
    edtDescCFOP = NovoNome(pai, "edtDescCFOP");
    linha(chkCFOP, {edtCFOP, spdCFOP, edtDescCFOP});

    const auto numero = [&](QCheckBox*& Caixa, TztEdit*& Edit, const char* NomeCaixa, const QString& Texto,
                            const char* NomeEdit, int Digitos) {
        Caixa = caixa(NomeCaixa, Texto);
        Edit = NovoNumero(pai, NomeEdit, Digitos);
        linha(Caixa, {Edit});
    };
    numero(chkNumPedido, edtNumPedido, "chkNumPedido", QStringLiteral("Núm. Pedido"), "edtNumPedido", 9);
    numero(chkCOO, edtCOO, "chkCOO", QStringLiteral("Nº COO"), "edtCOO", 6);
    numero(chkECF, edtECF, "chkECF", QStringLiteral("Nº ECF"), "edtECF", 4);
    numero(chkCRO, edtCRO, "chkCRO", QStringLiteral("Nº CRO"), "edtCRO", 3);
    numero(chkCRZ, edtCRZ, "chkCRZ", QStringLiteral("Nº CRZ"), "edtCRZ", 3);
    numero(chkCCF, edtCCF, "chkCCF", QStringLiteral("Nº CCF"), "edtCCF", 6);

    cboOrdem = new QComboBox(pai);
    cboOrdem->setObjectName(QStringLiteral("cboOrdem"));
    cboOrdem->addItems({QStringLiteral("Data Emissão"), QStringLiteral("Data Ent/Saída"), QStringLiteral("Nº COO")});
    linha(rotulo(QStringLiteral("Ordem")), {cboOrdem});

    auto* lblStatus = rotulo(QStringLiteral("STATUS"));
    lblStatus->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    clbStatus = new QListWidget(pai);
    clbStatus->setObjectName(QStringLiteral("clbStatus"));
    for (const QString& s : {QStringLiteral("Regular"), QStringLiteral("Cancelado")}) {
        auto* item = new QListWidgetItem(s, clbStatus);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    clbStatus->setFixedSize(160, 48);
    linha(lblStatus, {clbStatus});
    grade->setColumnStretch(1, 1);
    grade->setRowStretch(linhaAtual, 1);

    Ligar(spdParticipante, &QToolButton::clicked, this, [this] { PesquisarParticipante(); });
    Ligar(spdCFOP, &QToolButton::clicked, this, [this] { PesquisarCFOP(); });
    Ligar(edtCFOP, &TztCustomEdit::Exit, this, &TfrmConAvanCupons::ConsultarCFOP);
    Ligar(cboModelo, &QComboBox::currentIndexChanged, this,
          [this](int) { HabilitarFiltrosECF(cboModelo->currentText() == QStringLiteral("Cupom Fiscal")); });
}

void TfrmConAvanCupons::CriarResultados() {
    TColumns& colunas = dbgResultados->Columns();
    colunas.Clear();
    for (const auto& c : ColunasGrade)
        colunas.Add(QLatin1String(c.Campo), QString::fromUtf8(c.Titulo)).SetWidth(c.Largura);
    dbgResultados->OnGetCellStyle = [this](int, TColumn&, TCellStyle& Estilo) {
        TField* status = cdsDados.FindField(QStringLiteral("astatus"));
        if (status && status->AsString() == TStatusDocFiscal::Cancelado()) Estilo.Background = QColor(0xFF, 0x80, 0x80);
    };

    // Under "Valor" its sum over the whole result, cancelled coupons included.
    colunas[colunas.IndexOf(QStringLiteral("VALOR_CONTABIL"))].SetRodapeSoma(QStringLiteral("%.2n"));

    actAbrirCadastro = new TAction(&ActionList1, QStringLiteral("actAbrirCadastro"));
    actAbrirCadastro->SetCaption(QStringLiteral("Abrir Cadastro..."));
    actAbrirCadastro->OnUpdate = [this](TAction& A) { A.SetEnabled(TemLinhas() && Servicos().AbrirNota); };
    actAbrirCadastro->OnExecute = [this](TAction&) {
        if (!TemLinhas() || !Servicos().AbrirNota) return;
        Servicos().AbrirNota(cdsDados.FieldByName(QStringLiteral("id")).AsInteger());
    };
    popGrid->insertAction(popGrid->actions().value(0), actAbrirCadastro);
    popGrid->setDefaultAction(actAbrirCadastro);
    Ligar(dbgResultados, &QAbstractItemView::doubleClicked, this, [this] {
        ActionList1.UpdateActions();
        if (actAbrirCadastro->Enabled()) actAbrirCadastro->Execute();
    });
}

bool TfrmConAvanCupons::TemLinhas() const { return cdsDados.Active() && !cdsDados.IsEmpty(); }

void TfrmConAvanCupons::HabilitarFiltrosECF(bool Enabled) {
    for (QCheckBox* c : {chkCRO, chkCRZ, chkCCF}) {
        if (!Enabled) c->setChecked(false);
        c->setEnabled(Enabled);
    }
    for (TztEdit* e : {edtCRO, edtCRZ, edtCCF}) e->setEnabled(Enabled);
}

void TfrmConAvanCupons::PesquisarCFOP() {
    IBundlePtr dados;
    if (!TfrmDlgPesquisaCFOP::PesquisarPorTipo(dados, 2)) return;
    edtCFOP->SetText(dados->GetString(QStringLiteral("codigo")));
    edtDescCFOP->SetText(dados->GetString(QStringLiteral("descricao")));
}

void TfrmConAvanCupons::PesquisarParticipante() {
    IBundlePtr dados;
    if (!TfrmDlgPesquisaCliente::Pesquisar(dados)) return;
    edtCodParticipante->SetText(dados->GetString(QStringLiteral("codigo")));
    edtNomeParticipante->SetText(dados->GetString(QStringLiteral("nome")));
}

void TfrmConAvanCupons::ConsultarCFOP() {
    const QString codigo = edtCFOP->Text().trimmed();
    edtDescCFOP->SetText(QString());
    if (codigo.isEmpty()) return;
    QString descricao;
    if (!TCFOPs::ObterDescricao(codigo, descricao)) {
        MostrarAviso(QStringLiteral("CFOP não cadastrado"));
        return;
    }
    edtDescCFOP->SetText(descricao);
}

void TfrmConAvanCupons::FormKeyDown(Word& Key, TShiftState Shift) {
    TfrmCustomConAvan::FormKeyDown(Key, Shift);
    if (Key != VK_F3 || Shift != 0) return;
    if (edtCodParticipante->hasFocus()) {
        PesquisarParticipante();
        Key = 0;
    } else if (edtCFOP->hasFocus()) {
        PesquisarCFOP();
        Key = 0;
    }
}

void TfrmConAvanCupons::AdicionarCriterios(ICriteria&) {}

void TfrmConAvanCupons::Pesquisar() {
    TRestricoesFactory restricoes;
    IRestricoes& r = restricoes;
    ICriteriaPtr criteria = TCriteriaFactory().NovaCriteria();
    if (chkParticipante->isChecked())
        criteria->Add(r.Eq(QStringLiteral("n.acodcliente"), NumeroDoFiltro(chkParticipante, edtCodParticipante)));
    criteria->Add(r.Eq(QStringLiteral("n.tipo"), QStringLiteral("S")));
    // Each company numbers its own coupons: another's would mix with these.
    criteria->Add(r.Eq(QStringLiteral("n.acodempresa"), CodigoEmpresaAtual(), ftString));

    const QVariant ini = fmePeriodo->GetDataInicial(), fin = fmePeriodo->GetDataFinal();
    if (VarIsNull(ini) || VarIsNull(fin))
        throw uAppCore::EValidationError(QStringLiteral("Informe um período válido e tente novamente"));
    // Written as text so that the last day's final millisecond stays in.
    criteria->Add(
        r.Between(cboTipoData->currentIndex() == 0 ? QStringLiteral("n.dvenda") : QStringLiteral("n.dentsaid"),
                  FormatDateTime(QStringLiteral("yyyy-mm-dd 00:00:00"), VarToDateTime(ini)),
                  FormatDateTime(QStringLiteral("yyyy-mm-dd 23:59:59.999"), VarToDateTime(fin)), ftString));

    const bool cupom = cboModelo->currentText() == QStringLiteral("Cupom Fiscal");
    if (cupom) criteria->Add(r.Eq(QStringLiteral("n.modelo"), QStringLiteral("37")));
    if (chkCFOP->isChecked()) criteria->Add(r.Eq(QStringLiteral("n.cfop"), edtCFOP->Text().trimmed(), ftString));
    if (chkNumPedido->isChecked())
        criteria->Add(r.Eq(QStringLiteral("p.numero"), NumeroDoFiltro(chkNumPedido, edtNumPedido)));
    if (chkCOO->isChecked())
        criteria->Add(r.Eq(QStringLiteral("n.documento"),
                           FormatFloat(QStringLiteral("000000"), NumeroDoFiltro(chkCOO, edtCOO)), ftString));
    if (cupom) {
        if (chkECF->isChecked())
            criteria->Add(r.Eq(QLatin1String(ExpressaoECF),
                               FormatFloat(QStringLiteral("0000"), NumeroDoFiltro(chkECF, edtECF)), ftString));
        if (chkCRO->isChecked())
            criteria->Add(r.Eq(QStringLiteral("z.cont_reinicio_op"), NumeroDoFiltro(chkCRO, edtCRO)));
        if (chkCRZ->isChecked())
            criteria->Add(r.Eq(QStringLiteral("z.cont_reducao_z"), NumeroDoFiltro(chkCRZ, edtCRZ)));
        if (chkCCF->isChecked())
            criteria->Add(r.Eq(QStringLiteral("n.ccf"),
                               FormatFloat(QStringLiteral("000000"), NumeroDoFiltro(chkCCF, edtCCF)), ftString));
    }
    QVariantList status;
    if (clbStatus->item(0)->checkState() == Qt::Checked) status << TStatusDocFiscal::Regular();
    if (clbStatus->item(1)->checkState() == Qt::Checked) status << TStatusDocFiscal::Cancelado();
    if (!status.isEmpty()) criteria->Add(r.In(QStringLiteral("n.astatus"), status, ftString));
    AdicionarCriterios(*criteria);

    // The old screen never filled its order; the choice now orders the rows.
    Ordem = QLatin1String(OrdensCupom[qBound(0, cboOrdem->currentIndex(), 2)]);
    if (!Ordem.isEmpty()) criteria->AddOrder(OrdemDesc ? TOrdensFactory().Desc(Ordem) : TOrdensFactory().Asc(Ordem));

    QString sql = QStringLiteral(
        "select n.id, n.documento, n.dentsaid, n.dvenda, n.valor_contabil, n.modelo, n.cfop, n.num_ecf, n.ccf, "
        "n.astatus,\r\n p.numero num_ped, n.acodcliente cod_part, n.anomecliente nome_part, \r\n case n.astatus ");
    for (int i = 0; i < TStatusDocFiscal::Count(); ++i)
        sql += QStringLiteral("   when '") + TStatusDocFiscal::Codigo(i) + QStringLiteral("' then '") +
               TStatusDocFiscal::Descricao(i) + QStringLiteral("' ");
    sql += QStringLiteral(
        " end desc_status, \r\n z.cont_reinicio_op, z.cont_reducao_z\r\nfrom notas n \r\n"
        "  left join ecf_rz z on (n.rz_id = z.id) \r\n  left join pedidos p on (n.pedido_id = p.id) \r\n");
    if (const QString where = criteria->GetWhere(); !where.isEmpty()) sql += QStringLiteral(" where ") + where;
    if (const QString ordem = criteria->GetOrderBy(); !ordem.isEmpty()) sql += QStringLiteral("\r\norder by ") + ordem;

    cdsDados.Close();
    qryDados.Close();
    qryDados.SQL().SetText(sql);
    FSQL = sql;
    cdsDados.Open();
    AjustarCampos();
}

void TfrmConAvanCupons::AjustarCampos() {
    const auto formato = [this](const char* Campo, const char* Formato) {
        if (TField* f = cdsDados.FindField(QLatin1String(Campo))) f->SetDisplayFormat(QLatin1String(Formato));
    };
    formato("num_ped", "000000000");
    formato("cod_part", "000000");
    formato("valor_contabil", ",0.00");
    formato("cont_reinicio_op", "000");
    formato("cont_reducao_z", "000");
    formato("dvenda", "dd/mm/yyyy hh:nn");
    formato("dentsaid", "dd/mm/yyyy");
}

