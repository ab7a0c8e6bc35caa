#include "frLancarCheques.h"

#include <CustomEdit.h>
#include <DBGrids.h>
#include <DateUtils.h>
#include <Dinheiro.h>
#include <Guard.h>
#include <StdCtrls.h>
#include <SysUtils.h>
#include <Variants.h>
#include <dmConfigEmpresa.h>
#include <dmConnection.h>
#include <uQD_Classes.h>
#include <ztDBEdits.h>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSpinBox>
#include <QVBoxLayout>

namespace frLancarCheques_impl {

const QString ChaveRegistro = QStringLiteral("Software\\Balvenforge\\Quindora");
const QString ValorModo = QStringLiteral("TipoLancamentoCheques");

Currency ValorDoEditCheques(const TNumEdit* Edit) { return TfrmLancarCheques::ValorDoEdit(*Edit); }

TNumEdit* NovoValorCheques(QWidget* Pai, const char* Nome, bool SomenteLeitura) {
    return TfrmLancarCheques::NovoEditValor(Pai, Nome, SomenteLeitura);
}

TztEdit* NovoInteiroCheques(QWidget* Pai, const char* Nome) {
    auto* e = new TztEdit(Pai, QLatin1String(Nome));
    e->SetEditStyle(esInteger);
    e->SetAlignment(taRightJustify);
    e->SetText(QStringLiteral("00"));
    e->setMaximumWidth(48);
    return e;
}

void FocarCheques(QWidget* W) {
    if (W->isEnabled() && W->isVisibleTo(W->window())) W->setFocus();
}

}  // namespace frLancarCheques_impl

using namespace frLancarCheques_impl;

TfrmLancarCheques::TfrmLancarCheques(QWidget* Owner) : TFrame(Owner) {
    auto& defs = cdsCheques.FieldDefs();
    defs.Add(QStringLiteral("DataEmissao"), ftDateTime);
    defs.Add(QStringLiteral("DataVencimento"), ftDateTime);
    defs.Add(QStringLiteral("Valor"), ftBCD, 2);
    defs.Add(QStringLiteral("Agencia"), ftString, 8);
    defs.Add(QStringLiteral("Conta"), ftString, 10);
    defs.Add(QStringLiteral("DV"), ftString, 1);
    defs.Add(QStringLiteral("Cheque"), ftString, 10);
    cdsCheques.AddField(QStringLiteral("Dias"), ftInteger, 0, fkCalculated);
    cdsCheques.OnCalcFields = [](TDataSet& D) {
        TField& emissao = D.FieldByName(QStringLiteral("DataEmissao"));
        TField& vencimento = D.FieldByName(QStringLiteral("DataVencimento"));
        if (emissao.IsNull() || vencimento.IsNull()) return;
        D.FieldByName(QStringLiteral("Dias"))
            .SetAsInteger(int(DateOf(vencimento.AsDateTime()).Value() - DateOf(emissao.AsDateTime()).Value()));
    };
    cdsCheques.CreateDataSet();
    cdsCheques.SetIndexFieldNames(QStringLiteral("DataVencimento"));
    TField& emissao = cdsCheques.FieldByName(QStringLiteral("DataEmissao"));
    emissao.SetDisplayLabel(QString::fromUtf8("Emissão"));
    emissao.SetVisible(false);
    TField& vencimento = cdsCheques.FieldByName(QStringLiteral("DataVencimento"));
    vencimento.SetDisplayLabel(QStringLiteral("Vencimento"));
    vencimento.SetDisplayFormat(QStringLiteral("dd/mm/yyyy"));
    cdsCheques.FieldByName(QStringLiteral("Valor")).SetDisplayFormat(QStringLiteral("###,###,##0.00"));
    cdsCheques.FieldByName(QStringLiteral("Agencia")).SetDisplayLabel(QString::fromUtf8("Agência"));
    dsCheques.SetDataSet(&cdsCheques);

    CriarComponentes();

    // Creation: no transaction date, today as the next due date, the banks read again.
    edtData->SetAsDateTime(Date());
    if (Connection) {
        const TDBContext ctx = TDBContext::Compartilhado();
        qryBancos.SetDatabase(ctx.Database);
        qryBancos.SetTransaction(ctx.Transaction);
        qryBancos.SQL().SetText(QStringLiteral("select ACODBANCO, ADESCRICAO from BANCOS order by ADESCRICAO"));
        qryBancos.Open();
    }
    dsBancos.SetDataSet(&qryBancos);
    dlcbBanco->SetListSource(&dsBancos);
    AtualizarModo();
}

TfrmLancarCheques::~TfrmLancarCheques() {
    dbgCheques->SetDataSource(nullptr);
    dlcbBanco->SetListSource(nullptr);
}

void TfrmLancarCheques::CriarComponentes() {
    setObjectName(QStringLiteral("frmLancarCheques"));
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(4, 4, 4, 4);

    pnlModos = new QWidget(this);
    auto* modos = new QHBoxLayout(pnlModos);
    modos->setContentsMargins(0, 0, 0, 0);
    radGerarCheques = new QRadioButton(QStringLiteral("Gerar Cheques"), pnlModos);
    radGerarCheques->setObjectName(QStringLiteral("radGerarCheques"));
    radGerarCheques->setChecked(true);
    radLancar = new QRadioButton(QString::fromUtf8("Lançar Cheques"), pnlModos);
    radLancar->setObjectName(QStringLiteral("radLancar"));
    radAuto = new QRadioButton(QStringLiteral("Auto"), pnlModos);
    radAuto->setObjectName(QStringLiteral("radAuto"));
    for (QRadioButton* r : {radGerarCheques, radLancar, radAuto}) {
        modos->addWidget(r);
        Ligar(r, &QRadioButton::clicked, this, [this] { radAutoClick(); });
    }
    modos->addStretch(1);
    v->addWidget(pnlModos);

    auto* g = new QGridLayout;
    lblQtdeDias = new QLabel(QStringLiteral("Dias:"), this);
    lblQtdeDias->setObjectName(QStringLiteral("lblQtdeDias"));
    lblDataVencto = new QLabel(QStringLiteral("Data Vencimento:"), this);
    lblDataVencto->setObjectName(QStringLiteral("lblDataVencto"));
    edtQtdeDias = NovoInteiroCheques(this, "edtQtdeDias");
    edtData = new TztEdit(this, QStringLiteral("edtData"));
    edtData->SetEditStyle(esDateTime);
    edtData->SetDateFormat(QStringLiteral("dd/mm/yyyy"));
    edtData->setMinimumWidth(90);
    edtQtdeParcelas = new QSpinBox(this);
    edtQtdeParcelas->setObjectName(QStringLiteral("edtQtdeParcelas"));
    edtQtdeParcelas->setRange(1, 999);
    edtQtdeParcelas->setMaximumWidth(60);
    edtDiasAuto = NovoInteiroCheques(this, "edtDiasAuto");
    lblValorCheque = new QLabel(QStringLiteral("Valor:"), this);
    edtValorCheque = NovoValorCheques(this, "edtValorCheque", false);
    edtValorCheque->setMinimumWidth(100);
    btnAdicionarChq = new TButton(this, QStringLiteral("btnAdicionarChq"));
    btnAdicionarChq->SetCaption(QStringLiteral("+"));
    btnAdicionarChq->setMaximumWidth(32);
    btnGerarParcelas = new TButton(this, QStringLiteral("btnGerarParcelas"));
    btnGerarParcelas->SetCaption(QStringLiteral("&Gerar Parc."));
    btnLimpar = new TButton(this, QStringLiteral("btnLimpar"));
    btnLimpar->SetCaption(QStringLiteral("&Limpar"));

    // The days and the instalment count share the first column, the due
    // date and the interval the second: the mode shows one of each pair.
    g->addWidget(lblQtdeDias, 0, 0);
    g->addWidget(edtQtdeDias, 1, 0);
    g->addWidget(edtQtdeParcelas, 1, 0);
    g->addWidget(lblDataVencto, 0, 1);
    g->addWidget(edtData, 1, 1);
    g->addWidget(edtDiasAuto, 1, 1);
    g->addWidget(lblValorCheque, 0, 2);
    g->addWidget(edtValorCheque, 1, 2);
    g->addWidget(btnAdicionarChq, 1, 3);
    g->addWidget(btnGerarParcelas, 1, 4);
    g->addWidget(btnLimpar, 1, 5);
    g->setColumnStretch(6, 1);
    v->addLayout(g);

    pnlDetalhes = new QWidget(this);
    pnlDetalhes->setObjectName(QStringLiteral("pnlDetalhes"));
    auto* detalhes = new QGridLayout(pnlDetalhes);
    detalhes->setContentsMargins(0, 0, 0, 0);
    lblBanco = new QLabel(QStringLiteral("Banco:"), pnlDetalhes);
    dlcbBanco = new TDBLookupComboBox(pnlDetalhes, QStringLiteral("dlcbBanco"));
    dlcbBanco->SetKeyField(QStringLiteral("ACODBANCO"));
    dlcbBanco->SetListField(QStringLiteral("ADESCRICAO"));
    dlcbBanco->setMinimumWidth(220);
    detalhes->addWidget(lblBanco, 0, 0);
    detalhes->addWidget(dlcbBanco, 1, 0, 1, 3);
    detalhes->setColumnStretch(4, 1);
    v->addWidget(pnlDetalhes);

    dbgCheques = new TDBGrid(this, QStringLiteral("dbgCheques"));
    dbgCheques->SetReadOnly(true);
    dbgCheques->SetOptions(dgTitles | dgColumnResize | dgColLines | dgRowLines | dgRowSelect | dgAlwaysShowSelection);
    dbgCheques->SetDataSource(&dsCheques);
    AdicionarColuna("Dias", "", 40);
    AdicionarColuna("DataVencimento", "", 90);
    AdicionarColuna("Valor", "", 100);
    v->addWidget(dbgCheques, 1);

    auto* totais = new QGridLayout;
    edtTotalNota = NovoValorCheques(this, "edtTotalNota", true);
    edtParcelado = NovoValorCheques(this, "edtParcelado", true);
    totais->addWidget(new QLabel(QStringLiteral("Total Nota:"), this), 0, 0);
    totais->addWidget(edtTotalNota, 0, 1);
    totais->addWidget(new QLabel(QStringLiteral("Total Parcelado:"), this), 0, 2);
    totais->addWidget(edtParcelado, 0, 3);
    totais->setColumnStretch(4, 1);
    v->addLayout(totais);

    Ligar(edtQtdeDias, &TztCustomEdit::Exit, this, &TfrmLancarCheques::edtQtdeDiasExit);
    Ligar(edtDiasAuto, &TztCustomEdit::Exit, this, &TfrmLancarCheques::edtDiasAutoExit);
    Ligar(btnAdicionarChq, &QPushButton::clicked, this, [this] { btnAdicionarChqClick(); });
    Ligar(btnGerarParcelas, &QPushButton::clicked, this, &TfrmLancarCheques::btnGerarParcelasClick);
    Ligar(btnLimpar, &QPushButton::clicked, this, &TfrmLancarCheques::btnLimparClick);
    Ligar(edtData, &TztCustomEdit::Enter, this, [this] { SetAdicionarPadrao(AdicionarPadraoNaData()); });
    Ligar(edtValorCheque, &TztCustomEdit::Enter, this, [this] { SetAdicionarPadrao(radLancar->isChecked()); });
    for (TztCustomEdit* e : std::initializer_list<TztCustomEdit*>{edtData, edtValorCheque, edtParcelado, edtTotalNota})
        Ligar(e, &TztCustomEdit::Exit, this, [this] { SetAdicionarPadrao(false); });
}

void TfrmLancarCheques::AdicionarColuna(const char* Campo, const char* Titulo, int Largura) {
    dbgCheques->Columns().Add(QLatin1String(Campo), QString::fromUtf8(Titulo)).SetWidth(Largura);
}

void TfrmLancarCheques::SetValorTotal(Currency Valor) { edtTotalNota->SetAsFloat(Valor.ToDouble()); }
Currency TfrmLancarCheques::GetValorTotal() const { return ValorDoEditCheques(edtTotalNota); }
Currency TfrmLancarCheques::GetValorParcelado() const { return ValorDoEditCheques(edtParcelado); }
void TfrmLancarCheques::SetValorParcelado(Currency Valor) { edtParcelado->SetAsFloat(Valor.ToDouble()); }

TNumEdit* TfrmLancarCheques::NovoEditValor(QWidget* Pai, const char* Nome, bool SomenteLeitura) {
    auto* e = new TNumEdit(Pai, QLatin1String(Nome));
    e->SetEditStyle(esCurrency);
    e->SetDecimalPlaces(2);
    e->SetDisplaySymbol(false);
    e->SetAlignment(taRightJustify);
    e->SetReadOnly(SomenteLeitura);
    e->SetAsFloat(0);
    return e;
}

Currency TfrmLancarCheques::ValorDoEdit(const TNumEdit& Edit) {
    return ArredondarDinheiroMeioAcima(Edit.AsCurrency(), 2);
}

QVariant TfrmLancarCheques::GetBanco() const { return dlcbBanco->KeyValue(); }

void TfrmLancarCheques::AplicarModo() {
    int modo = 0;
    QVariant lido;
    if (TConfig::LerRegistro(ChaveRegistro, ValorModo, 5, lido)) {
        const QString texto = lido.toString().trimmed();
        if (texto.isEmpty()) {
            // The first use under this account: automatic from the next time on.
            TConfig::GravarRegistro(ChaveRegistro, ValorModo, 4, 2);
        } else {
            bool ok = false;
            modo = texto.toInt(&ok);
            if (!ok) modo = -1;
        }
    }
    QRadioButton* const radios[] = {radGerarCheques, radLancar, radAuto};
    if (modo < 0 || modo > 2) return;
    radios[modo]->setChecked(true);
    radAutoClick();
}

void TfrmLancarCheques::Reiniciar() {
    cdsCheques.MergeChangeLog();
    cdsCheques.EmptyDataSet();
    SetValorTotal(Currency());
    SetValorParcelado(Currency());
}

void TfrmLancarCheques::radAutoClick() { AtualizarModo(); }

void TfrmLancarCheques::AtualizarModo() {
    const bool automatico = radAuto->isChecked();
    const bool lancar = radLancar->isChecked();
    lblQtdeDias->setText(automatico ? QStringLiteral("Parcelas:") : QStringLiteral("Dias:"));
    lblDataVencto->setText(automatico ? QStringLiteral("Dias:") : QStringLiteral("Data Vencto:"));
    edtQtdeParcelas->setVisible(automatico);
    edtDiasAuto->setVisible(automatico);
    edtQtdeDias->setVisible(!automatico);
    edtData->setVisible(!automatico);
    edtValorCheque->setEnabled(lancar);
    btnGerarParcelas->setEnabled(!lancar);
    edtQtdeDias->setFocusPolicy(radGerarCheques->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
    edtQtdeParcelas->setFocusPolicy(automatico ? Qt::StrongFocus : Qt::ClickFocus);
}

bool TfrmLancarCheques::AdicionarPadraoNaData() const { return radGerarCheques->isChecked(); }

void TfrmLancarCheques::SetAdicionarPadrao(bool Valor) { btnAdicionarChq->SetDefault(Valor); }

TDateTime TfrmLancarCheques::DataBase() const {
    return DataTransacao.isNull() || !DataTransacao.isValid() ? Date() : VarToDateTime(DataTransacao);
}

void TfrmLancarCheques::edtQtdeDiasExit() {
    edtData->SetAsDateTime(IncDay(DataBase(), int(edtQtdeDias->AsInteger())));
}

void TfrmLancarCheques::edtDiasAutoExit() {
    // Today, not the transaction date: the start of the automatic series.
    edtData->SetAsDateTime(IncDay(Date(), int(edtQtdeDias->AsInteger())));
}

void TfrmLancarCheques::btnAdicionarChqClick() {
    if (GetValorTotal().ToDouble() <= 0.001) {
        FocarCheques(edtValorCheque);
        throw uQD_Classes::EValidationError(QString::fromUtf8("O valor a parcelar ainda não foi informado"));
    }
    if (edtData->IsEmpty()) {
        FocarCheques(edtData);
        throw uQD_Classes::EValidationError(QString::fromUtf8("A data da parcela não pode estar vazia"));
    }
    // The host's date as given: a time of day counts.
    if (DateOf(edtData->AsDateTime()).Value() < DataBase().Value()) {
        FocarCheques(edtData);
        throw uQD_Classes::EValidationError(
            QString::fromUtf8("A data da parcela não pode ser anterior à data da transação"));
    }
    const bool automatico = radAuto->isChecked();
    const bool lancar = radLancar->isChecked();
    if (automatico)
        while (!cdsCheques.IsEmpty()) cdsCheques.Delete();
    const Currency valor = lancar ? ValorDoEditCheques(edtValorCheque) : Currency();
    if ((!Config || Config->GetCodCliente() != 1) &&
        (valor + GetValorParcelado() - GetValorTotal()).ToDouble() > 0.0001) {
        FocarCheques(edtValorCheque);
        throw uQD_Classes::EValidationError(QStringLiteral("Valor do pgto excede o valor do documento"));
    }
    const TDateTime emissao = DataBase();
    auto adicionar = [&](TDateTime Vencimento, Currency Valor) {
        cdsCheques.Append();
        try {
            cdsCheques.FieldByName(QStringLiteral("DataEmissao")).SetAsDateTime(emissao);
            cdsCheques.FieldByName(QStringLiteral("DataVencimento")).SetAsDateTime(Vencimento);
            cdsCheques.FieldByName(QStringLiteral("Valor")).SetAsCurrency(Valor);
            PreencherDadosCheque();
            cdsCheques.Post();
        } catch (...) {
            cdsCheques.Cancel();
            throw;
        }
    };
    if (automatico) {
        const int intervalo = int(edtDiasAuto->AsInteger());
        for (int k = 1; k <= edtQtdeParcelas->value(); ++k) {
            const TDateTime vencimento = IncDay(edtData->AsDateTime(), intervalo);
            adicionar(vencimento, Currency());
            edtData->SetAsDateTime(vencimento);
        }
    } else if (valor.ToDouble() >= -0.0001) {
        adicionar(DateOf(edtData->AsDateTime()), valor);
    }
    if (edtQtdeDias->isVisibleTo(window())) {
        FocarCheques(edtQtdeDias);
        edtQtdeDias->selectAll();
    } else {
        FocarCheques(edtQtdeParcelas);
        edtQtdeParcelas->selectAll();
    }
    edtValorCheque->SetAsFloat(0);
    edtQtdeDias->SetAsInteger(0);
}

void TfrmLancarCheques::btnGerarParcelasClick() {
    const int n = cdsCheques.RecordCount();
    if (n == 0)
        throw uQD_Classes::EValidationError(
            QString::fromUtf8("Não é possível gerar os cheques. Não há cheques lançados"));
    const Currency total = GetValorTotal();
    Currency parcela;
    if (total.ToDouble() >= -0.0001) {
        parcela = DividirPorTaxa(total, n, TRegraDinheiro::ABNT);
        // Rounding up would give more than the total: cut instead.
        if ((parcela * n - total).ToDouble() > 0.00001) parcela = DividirPorTaxa(total, n, TRegraDinheiro::TruncarComFolga);
    }
    // In the order the rows were added, whatever their due dates: the
    // remainder goes to the row added last.
    const QString indice = cdsCheques.IndexFieldNames();
    cdsCheques.DisableControls();
    auto restaurar = qScopeGuard([&] {
        cdsCheques.SetIndexFieldNames(indice);
        cdsCheques.EnableControls();
    });
    cdsCheques.SetIndexFieldNames(QString());
    Currency dado, soma;
    int k = 0;
    for (cdsCheques.First(); !cdsCheques.Eof(); cdsCheques.Next()) {
        const Currency valor = ++k < n ? parcela : total - dado;
        dado = dado + valor;
        cdsCheques.Edit();
        cdsCheques.FieldByName(QStringLiteral("Valor")).SetAsCurrency(valor);
        cdsCheques.Post();
    }
    for (cdsCheques.First(); !cdsCheques.Eof(); cdsCheques.Next())
        soma = soma + cdsCheques.FieldByName(QStringLiteral("Valor")).AsCurrency();
    SetValorParcelado(soma);
}

void TfrmLancarCheques::btnLimparClick() {
    cdsCheques.DisableControls();
    auto religar = qScopeGuard([&] { cdsCheques.EnableControls(); });
    while (!cdsCheques.IsEmpty()) cdsCheques.Delete();
    SetValorParcelado(Currency());
}

int TfrmLancarCheques::LinhaDaChave(TDataSet& Lista, const QString& Campo, const QVariant& Chave) {
    if (!Lista.Active()) return -1;
    int linha = 0;
    for (Lista.First(); !Lista.Eof(); Lista.Next(), ++linha)
        if (Lista.FieldByName(Campo).AsString() == Chave.toString()) return linha;
    return -1;
}
