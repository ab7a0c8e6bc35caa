#include "fmDlgParamReNegociacaoTitulos.h"

#include <CustomEdit.h>
#include <DBGrids.h>
#include <Dinheiro.h>
#include <Forms.h>
#include <Guard.h>
#include <SysUtils.h>
#include <dmConfigEmpresa.h>
#include <dmConnection.h>
#include <dmEmpresas.h>
#include <fmDlgStatus.h>
#include <uAppCore.h>
#include <uQD_Proc.h>
#include <ztButton.h>
#include <ztDialogs.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <cmath>

namespace fmDlgParamReNegociacaoTitulos_impl {

const char* const TiposDocumento[] = {"Cheque", "Duplicata", "Cartão",   "Boleto", "Depósito", "Carteira",
                                      "Convênio", "Vale",     "Outro",    "A Faturar", "Fatura", "DARF",
                                      "DAE",    "DAS",       "DAM",      "Contra-Cheque", "Carnê", "Pix"};
const QString CodigosTipoDoc = QStringLiteral("CDTBPEVLOF01234HNX");
const QString CodigosSituacao = QStringLiteral("OEVPC12D34567");

// What a money edit holds: its value as shown, to the cent.
Currency Valor(const TNumEdit* Edit) { return ArredondarDinheiroMeioAcima(Edit->AsCurrency(), 2); }
void Mostrar(TNumEdit* Edit, Currency Valor) { Edit->SetAsFloat(Valor.ToDouble()); }

TNumEdit* NovoDinheiro(QWidget* Pai, const char* Nome, bool SomenteLeitura = false) {
    auto* e = new TNumEdit(Pai, QLatin1String(Nome));
    e->SetEditStyle(esCurrency);
    e->SetDecimalPlaces(2);
    e->SetDisplaySymbol(false);
    e->SetReadOnly(SomenteLeitura);
    e->SetAsFloat(0);
    return e;
}

TztEdit* NovaData(QWidget* Pai, const char* Nome) {
    auto* e = new TztEdit(Pai, QLatin1String(Nome));
    e->SetEditStyle(esDateTime);
    e->SetDateFormat(QStringLiteral("dd/mm/yyyy"));
    return e;
}

}  // namespace fmDlgParamReNegociacaoTitulos_impl

using namespace fmDlgParamReNegociacaoTitulos_impl;

TfrmDlgParamReNegociacaoTitulos::TfrmDlgParamReNegociacaoTitulos(QWidget* Owner) : TfrmDlgOkCancelHelpApp(Owner) {
    const TDBContext ctx = TDBContext::Compartilhado();
    qryTitulos.SetDatabase(ctx.Database);
    qryTitulos.SetTransaction(ctx.Transaction);
    cdsCheques.FieldDefs().Add(QStringLiteral("Data"), ftDate);
    cdsCheques.FieldDefs().Add(QStringLiteral("Valor"), ftBCD, 2);
    cdsCheques.FieldDefs().Add(QStringLiteral("Dias"), ftInteger);
    cdsCheques.CreateDataSet();
    cdsCheques.FieldByName(QStringLiteral("Data")).SetDisplayFormat(QStringLiteral("dd/mm/yyyy"));
    cdsCheques.FieldByName(QStringLiteral("Valor")).SetDisplayFormat(QStringLiteral("###,###,##0.00"));
    dsCheques.SetDataSet(&cdsCheques);
    CriarComponentes();
}

TfrmDlgParamReNegociacaoTitulos::~TfrmDlgParamReNegociacaoTitulos() = default;

void TfrmDlgParamReNegociacaoTitulos::CriarComponentes() {
    setObjectName(QStringLiteral("frmDlgParamReNegociacaoTitulos"));
    SetCaption(QString::fromUtf8("Parâmetros Para Re-negociação de Títulos"));
    SetClientSize(720, 640);
    auto* v = new QVBoxLayout(Corpo());
    v->setContentsMargins(8, 6, 8, 4);

    auto* grpCanc = new QGroupBox(QString::fromUtf8("INFORMAÇÕES PARA OS TÍTULOS NEGOCIADOS (que serão cancelados)"), Corpo());
    auto* gc = new QGridLayout(grpCanc);
    edtObservacaoCanc = new TztEdit(grpCanc, QStringLiteral("edtObservacaoCanc"));
    edtObservacaoCanc->SetMaxLength(80);
    memObsAdicional = new QPlainTextEdit(grpCanc);
    memObsAdicional->setObjectName(QStringLiteral("memObsAdicional"));
    memObsAdicional->setFixedHeight(44);
    cboSituacao = new QComboBox(grpCanc);
    cboSituacao->setObjectName(QStringLiteral("cboSituacao"));
    TStringList situacoes;
    ListarNomesSituacaoCheque(situacoes);
    for (int i = 0; i < situacoes.Count(); ++i) cboSituacao->addItem(situacoes[i]);
    cboSituacao->setCurrentIndex(0);
    gc->addWidget(new QLabel(QString::fromUtf8("Observação:"), grpCanc), 0, 0);
    gc->addWidget(edtObservacaoCanc, 0, 1, 1, 3);
    gc->addWidget(new QLabel(QString::fromUtf8("Observação Adicional:"), grpCanc), 1, 0);
    gc->addWidget(memObsAdicional, 1, 1, 1, 3);
    gc->addWidget(new QLabel(QString::fromUtf8("Situação:"), grpCanc), 2, 0);
    gc->addWidget(cboSituacao, 2, 1);
    v->addWidget(grpCanc);

    auto* grpNovos = new QGroupBox(QString::fromUtf8("INFORMAÇÕES PARA GERAR OS NOVOS TÍTULOS"), Corpo());
    auto* gn = new QGridLayout(grpNovos);
    auto* grpSaldo = new QGroupBox(QStringLiteral("SALDO DEVEDOR"), grpNovos);
    auto* gs = new QGridLayout(grpSaldo);
    edtValorTotal = NovoDinheiro(grpSaldo, "edtValorTotal", true);
    edtDesconto = new TNumEdit(grpSaldo, QStringLiteral("edtDesconto"));
    edtDesconto->SetEditStyle(esFloat);
    edtDesconto->SetDecimalPlaces(2);
    edtDesconto->SetAsFloat(0);
    edtJuros = NovoDinheiro(grpSaldo, "edtJuros");
    edtMulta = NovoDinheiro(grpSaldo, "edtMulta");
    edtTotal = NovoDinheiro(grpSaldo, "edtTotal");
    const struct {
        const char* Legenda;
        QWidget* Edit;
    } saldo[] = {{"Valor Total:", edtValorTotal}, {"Desconto% (-):", edtDesconto}, {"Juros% (+):", edtJuros},
                 {"Multa% (+):", edtMulta},       {"Total R$ (=):", edtTotal}};
    int linha = 0;
    for (const auto& s : saldo) {
        gs->addWidget(new QLabel(QString::fromUtf8(s.Legenda), grpSaldo), linha, 0);
        s.Edit->setMinimumWidth(110);
        gs->addWidget(s.Edit, linha++, 1);
    }
    chkCalcularJurosMulta = new QCheckBox(QStringLiteral("Calcular Juros/Multa."), grpSaldo);
    chkCalcularJurosMulta->setObjectName(QStringLiteral("chkCalcularJurosMulta"));
    gs->addWidget(chkCalcularJurosMulta, linha, 0, 1, 2);
    gn->addWidget(grpSaldo, 0, 0, 2, 1);

    auto* grpLanc = new QGroupBox(QString::fromUtf8("LANÇAMENTO DE TÍTULOS DA RE-NEGOCIAÇÃO"), grpNovos);
    auto* vl = new QVBoxLayout(grpLanc);
    auto* modos = new QHBoxLayout;
    rbAutomatico = new QRadioButton(QString::fromUtf8("Automático"), grpLanc);
    rbAutomatico->setObjectName(QStringLiteral("rbAutomatico"));
    rbManual = new QRadioButton(QStringLiteral("Manual"), grpLanc);
    rbManual->setObjectName(QStringLiteral("rbManual"));
    modos->addWidget(rbAutomatico);
    modos->addWidget(rbManual);
    modos->addStretch();
    vl->addLayout(modos);
    pgcLancamento = new QStackedWidget(grpLanc);
    pgcLancamento->addWidget(CriarPaginaAutomatica());
    pgcLancamento->addWidget(CriarPaginaManual());
    vl->addWidget(pgcLancamento);
    gn->addWidget(grpLanc, 0, 1, 2, 1);
    v->addWidget(grpNovos, 1);

    auto* obs = new QHBoxLayout;
    obs->addWidget(new QLabel(QString::fromUtf8("Observação:"), Corpo()));
    edtObservacaoNovos = new TztEdit(Corpo(), QStringLiteral("edtObservacaoNovos"));
    edtObservacaoNovos->SetMaxLength(80);
    obs->addWidget(edtObservacaoNovos, 1);
    v->addLayout(obs);
    auto* aviso = new QLabel(
        QString::fromUtf8("Aviso: esta operação só será executada nos títulos que estão com o status (ABERTO)."), Corpo());
    aviso->setStyleSheet(QStringLiteral("color: #B00000;"));
    v->addWidget(aviso);

    // Upper case as typed.
    for (TztEdit* e : {edtObservacaoCanc, edtObservacaoNovos})
        Ligar(e, &QLineEdit::textEdited, this, [e](const QString& Texto) {
            const int cursor = e->cursorPosition();
            e->setText(Texto.toUpper());
            e->setCursorPosition(cursor);
        });
    Ligar(rbAutomatico, &QRadioButton::toggled, this, [this](bool) {
        pgcLancamento->setCurrentIndex(rbManual->isChecked() ? 1 : 0);
    });
    rbAutomatico->setChecked(true);
    for (TNumEdit* e : {edtJuros, edtMulta})
        Ligar(e, &TztCustomEdit::Exit, this, [this] { RecalcularSaldo(); });
    Ligar(edtDesconto, &TztCustomEdit::Exit, this, [this] { edtDescontoExit(); });
    Ligar(edtTotal, &TztCustomEdit::Exit, this, [this] {
        Mostrar(edtRestante, Valor(edtTotal));
        AtualizarValorParcela();
    });
    Ligar(chkCalcularJurosMulta, &QCheckBox::clicked, this, [this](bool) { chkCalcularJurosMultaClick(); });
    btnOk->SetModalResult(mrNone);
    Ligar(btnOk, &QPushButton::clicked, this, [this] { btnOkClick(); });
}

QWidget* TfrmDlgParamReNegociacaoTitulos::CriarPaginaAutomatica() {
    auto* p = new QWidget(pgcLancamento);
    auto* g = new QGridLayout(p);
    cboFrequencia = new QComboBox(p);
    cboFrequencia->setObjectName(QStringLiteral("cboFrequencia"));
    cboFrequencia->addItems({QString::fromUtf8("Único"), QStringLiteral("Quinzenal"), QStringLiteral("Mensal"),
                             QStringLiteral("Outro")});
    spnDias = new QSpinBox(p);
    spnDias->setObjectName(QStringLiteral("spnDias"));
    spnDias->setRange(0, 240);
    spnDias->setToolTip(QStringLiteral("Dias para Vencimento"));
    edtDataEmissao = NovaData(p, "edtDataEmissao");
    edtDataEmissao->SetReadOnly(true);
    edtDataVencto = NovaData(p, "edtDataVencto");
    lblDataVencto = new QLabel(QStringLiteral("Data Vencto:"), p);
    lblDataVencto->setBuddy(edtDataVencto);
    spnParcelas = new QSpinBox(p);
    spnParcelas->setObjectName(QStringLiteral("spnParcelas"));
    spnParcelas->setRange(1, 999);
    edtValorParcela = NovoDinheiro(p, "edtValorParcela", true);
    edtRestante = NovoDinheiro(p, "edtRestante", true);
    cboTipoDocumento = new QComboBox(p);
    cboTipoDocumento->setObjectName(QStringLiteral("cboTipoDocumento"));
    for (const char* t : TiposDocumento) cboTipoDocumento->addItem(QString::fromUtf8(t));
    cboTipoDocumento->setCurrentIndex(1);
    g->addWidget(new QLabel(QString::fromUtf8("Frequência:"), p), 0, 0);
    g->addWidget(cboFrequencia, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Dias:"), p), 0, 2);
    g->addWidget(spnDias, 0, 3);
    g->addWidget(new QLabel(QStringLiteral("Data Emissão:"), p), 1, 0);
    g->addWidget(edtDataEmissao, 1, 1);
    g->addWidget(lblDataVencto, 1, 2);
    g->addWidget(edtDataVencto, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Parcelas:"), p), 2, 0);
    g->addWidget(spnParcelas, 2, 1);
    g->addWidget(new QLabel(QStringLiteral("x"), p), 2, 2);
    g->addWidget(edtValorParcela, 2, 3);
    g->addWidget(new QLabel(QStringLiteral("Restante:"), p), 3, 0);
    g->addWidget(edtRestante, 3, 1);
    g->addWidget(new QLabel(QStringLiteral("Tipo Documento"), p), 4, 0);
    g->addWidget(cboTipoDocumento, 4, 1, 1, 3);
    g->setRowStretch(5, 1);
    edtDataEmissao->SetAsDateTime(Now());
    edtDataVencto->SetAsDateTime(Now());
    Ligar(cboFrequencia, &QComboBox::currentIndexChanged, this, [this](int) { cboFrequenciaChange(); });
    Ligar(spnDias, &QSpinBox::valueChanged, this, [this](int) { spnDiasChange(); });
    Ligar(spnParcelas, &QSpinBox::valueChanged, this, [this](int) { AtualizarValorParcela(); });
    cboFrequencia->setCurrentIndex(0);
    cboFrequenciaChange();
    return p;
}

QWidget* TfrmDlgParamReNegociacaoTitulos::CriarPaginaManual() {
    auto* p = new QWidget(pgcLancamento);
    auto* g = new QGridLayout(p);
    rbCalcularJuros = new QRadioButton(QStringLiteral("Calcular &Juros"), p);
    rbCalcularJuros->setObjectName(QStringLiteral("rbCalcularJuros"));
    rbLancarCheques = new QRadioButton(QStringLiteral("Lançar Che&ques"), p);
    rbLancarCheques->setObjectName(QStringLiteral("rbLancarCheques"));
    rbCalcularJuros->setChecked(true);
    edtDiasCheque = new TztEdit(p, QStringLiteral("edtDiasCheque"));
    edtDiasCheque->SetEditStyle(esInteger);
    edtDiasCheque->SetText(QStringLiteral("00"));
    edtDataCheque = NovaData(p, "edtDataCheque");
    edtValorCheque = NovoDinheiro(p, "edtValorCheque");
    btnAdicionar = new TztButton(p, QStringLiteral("btnAdicionar"));
    btnAdicionar->SetCaption(QStringLiteral("+"));
    btnLimpar = new TztButton(p, QStringLiteral("btnLimpar"));
    btnLimpar->SetCaption(QStringLiteral("&Limpar"));
    grdCheques = new TDBGrid(p);
    grdCheques->setObjectName(QStringLiteral("grdCheques"));
    grdCheques->SetDataSource(&dsCheques);
    grdCheques->SetReadOnly(true);
    edtTotalParcelado = NovoDinheiro(p, "edtTotalParcelado", true);
    edtTotalParcelado->setEnabled(false);
    btnGerarParcelas = new TztButton(p, QStringLiteral("btnGerarParcelas"));
    btnGerarParcelas->SetCaption(QStringLiteral("&Gera Parcelas"));
    g->addWidget(rbCalcularJuros, 0, 0, 1, 2);
    g->addWidget(rbLancarCheques, 0, 2, 1, 2);
    g->addWidget(edtDiasCheque, 1, 0);
    g->addWidget(edtDataCheque, 1, 1);
    g->addWidget(edtValorCheque, 1, 2);
    g->addWidget(btnAdicionar, 1, 3);
    g->addWidget(btnLimpar, 1, 4);
    g->addWidget(grdCheques, 2, 0, 1, 5);
    g->addWidget(new QLabel(QStringLiteral("Total Parcelado:"), p), 3, 0, 1, 2);
    g->addWidget(edtTotalParcelado, 3, 2);
    g->addWidget(btnGerarParcelas, 3, 3, 1, 2);
    Ligar(edtDiasCheque, &TztCustomEdit::Exit, this, [this] {
        edtDataCheque->SetAsDateTime(TDateTime(Date().Value() + edtDiasCheque->Text().toInt()));
    });
    Ligar(btnAdicionar, &QPushButton::clicked, this, [this] { btnAdicionarClick(); });
    Ligar(btnGerarParcelas, &QPushButton::clicked, this, [this] { btnGerarParcelasClick(); });
    Ligar(btnLimpar, &QPushButton::clicked, this, [this] { btnLimparClick(); });
    return p;
}

bool TfrmDlgParamReNegociacaoTitulos::Executar(const TCriteriosTitulos& Criterios, int ClienteId, Currency ValorTotal) {
    TFormPtr<TfrmDlgParamReNegociacaoTitulos> dialogo(TForm::Create<TfrmDlgParamReNegociacaoTitulos>());
    dialogo->AbrirTitulos(Criterios);
    dialogo->DefinirCliente(ClienteId);
    dialogo->DefinirValorTotal(ValorTotal);
    return dialogo->ShowModal() == mrOk;
}

void TfrmDlgParamReNegociacaoTitulos::AbrirTitulos(const TCriteriosTitulos& Criterios) {
    qryTitulos.Close();
    qryTitulos.Campos = QStringLiteral("cr.*, c.anome nome, c.parent_id cliente_pai");
    qryTitulos.Tabelas = QStringLiteral("contasreceber cr left join cliente c on (cr.cliente_id = c.acodcliente)");
    qryTitulos.Condicoes.Clear();
    qryTitulos.Condicoes.Add(Criterios.Onde());
    qryTitulos.Ordem = QStringLiteral("cr.data_vencto, cr.documento, cr.desdobramento");
    qryTitulos.MontarSQL();
    Criterios.Atribuir(qryTitulos);
    qryTitulos.Open();
}

void TfrmDlgParamReNegociacaoTitulos::DefinirCliente(int ClienteId) { FClienteId = ClienteId; }

void TfrmDlgParamReNegociacaoTitulos::DefinirValorTotal(Currency Valor) {
    Mostrar(edtValorTotal, Valor);
    RecalcularSaldo();
}

void TfrmDlgParamReNegociacaoTitulos::FormShow() { RecalcularSaldo(); }

void TfrmDlgParamReNegociacaoTitulos::RecalcularSaldo() {
    const Currency total =
        Renegociacao::Saldo(Valor(edtValorTotal), edtDesconto->AsFloat() / 100, Valor(edtJuros), Valor(edtMulta));
    Mostrar(edtTotal, total);
    Mostrar(edtRestante, total);
    AtualizarValorParcela();
}

void TfrmDlgParamReNegociacaoTitulos::edtDescontoExit() {
    const double d = edtDesconto->AsFloat();
    if (d < 0 || d > 100) {
        edtDesconto->SetAsFloat(0);
        RecalcularSaldo();
        throw uAppCore::EValidationError(QString::fromUtf8("Desconto inválido."));
    }
    RecalcularSaldo();
}

void TfrmDlgParamReNegociacaoTitulos::AtualizarValorParcela() {
    const int n = spnParcelas->value();
    Mostrar(edtValorParcela, n < 1 ? Currency() : Renegociacao::Dividir(Valor(edtRestante), n).front());
}

void TfrmDlgParamReNegociacaoTitulos::chkCalcularJurosMultaClick() {
    Currency juros, multa;
    if (chkCalcularJurosMulta->isChecked() && Config) {
        if (qryTitulos.Active()) {
            qryTitulos.DisableControls();
            juros = Renegociacao::JurosDaSelecao(qryTitulos, Config->GetJurosMora());
            qryTitulos.EnableControls();
        }
        multa = Renegociacao::MultaSobre(Valor(edtValorTotal), Config->GetPercMulta());
    }
    Mostrar(edtJuros, juros);
    Mostrar(edtMulta, multa);
    RecalcularSaldo();
}

void TfrmDlgParamReNegociacaoTitulos::cboFrequenciaChange() {
    const int f = cboFrequencia->currentIndex();
    lblDataVencto->setText(f == frQuinzenal || f == frMensal ? QString::fromUtf8("1ª Parcela:") : QStringLiteral("Vencto:"));
    spnDias->setEnabled(f == frOutro);
    const bool varias = f != frUnico;
    spnParcelas->setEnabled(varias);
    edtValorParcela->setVisible(varias);
}

void TfrmDlgParamReNegociacaoTitulos::spnDiasChange() {
    if (cboFrequencia->currentIndex() == frOutro)
        edtDataVencto->SetAsDateTime(TDateTime(Date().Value() + spnDias->value()));
}

Currency TfrmDlgParamReNegociacaoTitulos::SomaCheques() {
    Currency soma;
    for (cdsCheques.First(); !cdsCheques.Eof(); cdsCheques.Next())
        soma = soma + cdsCheques.FieldByName(QStringLiteral("Valor")).AsCurrency();
    return soma;
}

void TfrmDlgParamReNegociacaoTitulos::btnAdicionarClick() {
    const bool vazia = edtDataCheque->Text().trimmed().isEmpty();
    if (vazia || DateOf(edtDataCheque->AsDateTime()).Value() < Date().Value()) {
        edtDataCheque->setFocus();
        throw uAppCore::EValidationError(QStringLiteral("Data de Cheque inválida"));
    }
    const Currency valor = Valor(edtValorCheque);
    if (valor >= Currency()) {
        const TDateTime data = DateOf(edtDataCheque->AsDateTime());
        cdsCheques.Append();
        try {
            cdsCheques.FieldByName(QStringLiteral("Data")).SetAsDateTime(data);
            cdsCheques.FieldByName(QStringLiteral("Valor")).SetAsCurrency(valor);
            cdsCheques.FieldByName(QStringLiteral("Dias")).SetAsInteger(int(data.Value() - Date().Value()));
            cdsCheques.Post();
        } catch (...) {
            cdsCheques.Cancel();
            throw;
        }
    }
    if (rbLancarCheques->isChecked()) Mostrar(edtTotalParcelado, SomaCheques());
    edtDiasCheque->setFocus();
    edtDiasCheque->selectAll();
    edtValorCheque->SetAsFloat(0);
    edtDiasCheque->SetText(QStringLiteral("00"));
}

void TfrmDlgParamReNegociacaoTitulos::RatearCheques() {
    const int n = cdsCheques.RecordCount();
    if (n == 0) return;
    const QList<Currency> parcelas = Renegociacao::Dividir(Valor(edtRestante), n);
    int i = 0;
    for (cdsCheques.First(); !cdsCheques.Eof(); cdsCheques.Next()) {
        cdsCheques.Edit();
        cdsCheques.FieldByName(QStringLiteral("Valor")).SetAsCurrency(parcelas[i++]);
        cdsCheques.Post();
    }
}

void TfrmDlgParamReNegociacaoTitulos::btnGerarParcelasClick() {
    if (rbCalcularJuros->isChecked()) {
        if (cdsCheques.IsEmpty())
            throw uAppCore::EValidationError(
                QString::fromUtf8("Não é possível gerar os cheques. Não há cheques lançados"));
        RatearCheques();
    }
    Mostrar(edtTotalParcelado, SomaCheques());
}

void TfrmDlgParamReNegociacaoTitulos::btnLimparClick() {
    cdsCheques.First();
    while (!cdsCheques.IsEmpty()) cdsCheques.Delete();
    Mostrar(edtTotalParcelado, Currency());
}

TParametrosRenegociacao TfrmDlgParamReNegociacaoTitulos::Parametros() const {
    TParametrosRenegociacao p;
    p.ClienteId = FClienteId;
    p.Frequencia = TFrequenciaRenegociacao(std::max(0, cboFrequencia->currentIndex()));
    p.Manual = rbManual->isChecked();
    auto& cheques = const_cast<TClientDataSet&>(cdsCheques);
    for (cheques.First(); !cheques.Eof(); cheques.Next())
        p.Cheques << TParcelaRenegociacao{cheques.FieldByName(QStringLiteral("Data")).AsDateTime(),
                                          cheques.FieldByName(QStringLiteral("Valor")).AsCurrency()};
    p.Restante = Valor(edtRestante);
    p.ValorTotal = Valor(edtValorTotal);
    p.Parcelas = spnParcelas->value();
    p.Dias = spnDias->value();
    p.Vencto = DateOf(edtDataVencto->AsDateTime());
    p.Emissao = DateOf(edtDataEmissao->AsDateTime());
    const int tipo = cboTipoDocumento->currentIndex();
    p.TipoDoc = tipo < 0 ? QString() : CodigosTipoDoc.mid(tipo, 1);
    p.Situacao = CodigosSituacao.mid(std::max(0, cboSituacao->currentIndex()), 1);
    p.ObsNovos = edtObservacaoNovos->Text().trimmed();
    p.ObsCancelados = edtObservacaoCanc->Text().trimmed();
    p.ObsAdicionalCancelados = memObsAdicional->toPlainText().trimmed();
    return p;
}

void TfrmDlgParamReNegociacaoTitulos::btnOkClick() {
    if (cboTipoDocumento->currentIndex() < 0)
        throw Exception(QStringLiteral("Informe um tipo de documento válido e tente novamente"));
    const bool manual = rbManual->isChecked();
    if (manual && std::abs((SomaCheques() - Valor(edtRestante)).ToDouble()) > 0.001) {
        if (!Confirmar(QString::fromUtf8("O valor dos cheques não correponde ao valor dos titulos pendentes, deseja "
                                         "continuar mesmo assim?"),
                       QStringLiteral("Re-negociação de titulos")))
            return;
    }
    if (manual && !cdsCheques.IsEmpty() && Valor(edtTotalParcelado) == Currency())
        throw uAppCore::EValidationError(QStringLiteral("Os cheques ainda não foram gerados!"));
    edtDataEmissao->SetAsDateTime(Date());
    const TParametrosRenegociacao p = Parametros();
    IConnectionSessionPtr sessao = Connection->NovaSessao();
    TfrmDlgStatus* status = MostrarStatus(QString::fromUtf8("Aguarde, executando operação..."));
    try {
        Renegociacao::Executar(qryTitulos, p, *sessao, [status](const QString& Titulo) {
            status->SetMensagem(QString::fromUtf8("Aguarde, executando operação... No Doc: %1").arg(Titulo));
        });
        sessao->CommitRetaining();
    } catch (...) {
        FecharStatus(status);
        sessao->RollbackRetaining();
        throw;
    }
    FecharStatus(status);
    qryTitulos.Close();
    MostrarInformacao(QString::fromUtf8("Re-negociação de titulos realizada com sucesso!"));
    SetModalResult(mrOk);
}
