#include "fmDlgNFCPCR.h"

#include <CustomEdit.h>
#include <DateUtils.h>
#include <Guard.h>
#include <Math.h>
#include <MessageHook.h>
#include <SysUtils.h>
#include <Variants.h>
#include <dmBancos.h>
#include <dmCategorias.h>
#include <dmConfig.h>
#include <dmConfigEmpresa.h>
#include <dmConsulta.h>
#include <uAppCore.h>
#include <ztButton.h>
#include <ztDialogs.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QSpinBox>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace fmDlgNFCPCR_impl {

const QColor CorFixa(0xC0, 0xC0, 0xC0);

QString TextoValor(Currency Valor) { return FormatCurr(QStringLiteral("###,##0.00"), Valor); }

// Customer personalisation 4 keeps a ledger account on every title.
bool ComContaContabil() { return Config && Config->GetCodCliente() == 4; }

}  // namespace fmDlgNFCPCR_impl

using namespace fmDlgNFCPCR_impl;

TfrmDlgNFCPCR::TfrmDlgNFCPCR(QWidget* Owner) : TfrmDlgOkCancelHelp(Owner) {
    CriarComponentes();
    CarregarListas();
}

void TfrmDlgNFCPCR::CriarComponentes() {
    setObjectName(QStringLiteral("frmDlgNFCPCR"));
    SetCaption(QStringLiteral("Contas a Pagar/Receber"));
    SetKeyPreview(true);
    SetClientSize(640, 560);
    btnAjuda->setVisible(false);
    auto* principal = new QVBoxLayout(Corpo());
    auto* grade = new QGridLayout;
    principal->addLayout(grade);
    auto rotulo = [this](QLabel*& L, const char* Nome, const char* Texto) {
        L = new QLabel(QString::fromUtf8(Texto), Corpo());
        L->setObjectName(QLatin1String(Nome));
        return L;
    };
    auto data = [this](TztEdit*& E, const char* Nome) {
        E = new TztEdit(Corpo(), QLatin1String(Nome));
        E->SetEditStyle(esDateTime);
        E->setFixedWidth(100);
        return E;
    };
    auto dinheiro = [this](TNumEdit*& E, const char* Nome, bool Fixo) {
        E = new TNumEdit(Corpo(), QLatin1String(Nome));
        E->SetEditStyle(esCurrency);
        E->SetDecimalPlaces(2);
        E->SetAlignment(taRightJustify);
        E->setFixedWidth(110);
        if (Fixo) {
            E->SetReadOnly(true);
            E->SetColor(CorFixa);
            E->setFocusPolicy(Qt::NoFocus);
        }
        return E;
    };

    edtDocumento = new TztEdit(Corpo(), QStringLiteral("edtDocumento"));
    edtDocumento->setFixedWidth(160);
    grade->addWidget(rotulo(lblDocumento, "lblDocumento", "Documento No:"), 0, 0);
    grade->addWidget(edtDocumento, 0, 1, 1, 2);
    grade->addWidget(rotulo(lblDataEmissao, "lblDataEmissao", "Data Emissão"), 1, 0);
    grade->addWidget(rotulo(lblDataVencto, "lblDataVencto", "Data Vencto"), 1, 1);
    grade->addWidget(rotulo(lblDias, "lblDias", "Dias"), 1, 2);
    grade->addWidget(rotulo(lblValor, "lblValor", "Valor"), 1, 3);
    grade->addWidget(rotulo(lblNumParcelas, "lblNumParcelas", "No Parcelas:"), 1, 4);
    grade->addWidget(data(edtDataEmissao, "edtDataEmissao"), 2, 0);
    grade->addWidget(data(edtDataVencto, "edtDataVencto"), 2, 1);
    edtDias = new TztEdit(Corpo(), QStringLiteral("edtDias"));
    edtDias->SetEditStyle(esInteger);
    edtDias->SetAcceptChars(QStringLiteral("-"));
    edtDias->SetAlignment(taRightJustify);
    edtDias->setFixedWidth(60);
    grade->addWidget(edtDias, 2, 2);
    grade->addWidget(dinheiro(edtValor, "edtValor", false), 2, 3);
    edtNumParcelas = new QSpinBox(Corpo());
    edtNumParcelas->setObjectName(QStringLiteral("edtNumParcelas"));
    edtNumParcelas->setRange(1, 999);
    edtNumParcelas->setFixedWidth(70);
    grade->addWidget(edtNumParcelas, 2, 4);
    grade->setColumnStretch(5, 1);
    for (QLabel* l : {lblDocumento, lblDataEmissao, lblDataVencto, lblDias, lblValor, lblNumParcelas}) l->setMinimumWidth(0);
    lblDocumento->setBuddy(edtDocumento);
    lblDataEmissao->setBuddy(edtDataEmissao);
    lblDataVencto->setBuddy(edtDataVencto);
    lblDias->setBuddy(edtDias);
    lblValor->setBuddy(edtValor);
    lblNumParcelas->setBuddy(edtNumParcelas);

    auto* meio = new QHBoxLayout;
    principal->addLayout(meio, 1);
    lvwParcelas = new QTreeWidget(Corpo());
    lvwParcelas->setObjectName(QStringLiteral("lvwParcelas"));
    lvwParcelas->setRootIsDecorated(false);
    lvwParcelas->setHeaderLabels({QStringLiteral("Dias"), QStringLiteral("Vencto"), QStringLiteral("Valor")});
    lvwParcelas->header()->setStretchLastSection(true);
    lvwParcelas->setColumnWidth(0, 60);
    lvwParcelas->setColumnWidth(1, 110);
    meio->addWidget(lvwParcelas, 1);
    auto* botoes = new QVBoxLayout;
    meio->addLayout(botoes);
    auto botao = [this, botoes](TztButton*& B, const char* Nome, const char* Texto) {
        B = new TztButton(Corpo(), QLatin1String(Nome));
        B->SetCaption(QString::fromUtf8(Texto));
        B->setFixedWidth(100);
        botoes->addWidget(B);
    };
    botao(btnAdicionar, "btnAdicionar", "&Adicionar");
    botao(btnRemover, "btnRemover", "&Remover");
    botao(btnLimpar, "btnLimpar", "&Limpar");
    botao(btnGerar, "btnGerar", "&Gerar");
    botoes->addStretch(1);

    auto* totais = new QGridLayout;
    principal->addLayout(totais);
    totais->addWidget(rotulo(lblParcelamento, "lblParcelamento", "Parcelamento:"), 0, 0);
    totais->addWidget(dinheiro(edtParcelamento, "edtParcelamento", true), 0, 1);
    totais->addWidget(rotulo(lblTotalNota, "lblTotalNota", "Total da Nota:"), 1, 0);
    totais->addWidget(dinheiro(edtTotalNota, "edtTotalNota", true), 1, 1);
    edtTotalNota->setToolTip(
        QStringLiteral("= (Valor da Mercadoria + Valor do IPI + Outras Despesas - Desconto Sub-Total)"));
    totais->addWidget(rotulo(lblConsiderar, "lblConsiderar", "Considerar:"), 0, 2);
    int coluna = 3;
    for (auto [caixa, valor, nome, nomeValor, texto] :
         {std::tuple{&chkIPI, &edtIPI, "chkIPI", "edtIPI", "IPI"}, std::tuple{&chkFrete, &edtFrete, "chkFrete", "edtFrete", "Frete"},
          std::tuple{&chkDespesas, &edtDespesas, "chkDespesas", "edtDespesas", "Despesas"},
          std::tuple{&chkAgregado, &edtAgregado, "chkAgregado", "edtAgregado", "Agregado"},
          std::tuple{&chkSeguro, &edtSeguro, "chkSeguro", "edtSeguro", "Seguro"}}) {
        *caixa = new QCheckBox(QLatin1String(texto), Corpo());
        (*caixa)->setObjectName(QLatin1String(nome));
        (*caixa)->setChecked(true);
        dinheiro(*valor, nomeValor, true)->setFixedWidth(90);
        totais->addWidget(*caixa, 0, coluna);
        totais->addWidget(*valor, 1, coluna);
        QCheckBox* c = *caixa;
        TNumEdit* v = *valor;
        Ligar(c, &QCheckBox::toggled, this, [this, c, v] { ConsiderarMudou(c, v); });
        ++coluna;
    }
    totais->setColumnStretch(coluna, 1);

    auto* listas = new QGridLayout;
    principal->addLayout(listas);
    auto combo = [this](QComboBox*& C, const char* Nome, int Largura) {
        C = new QComboBox(Corpo());
        C->setObjectName(QLatin1String(Nome));
        C->setFixedWidth(Largura);
        return C;
    };
    listas->addWidget(rotulo(lblBanco, "lblBanco", "Banco:"), 0, 0);
    listas->addWidget(combo(cboBanco, "cboBanco", 280), 0, 1);
    listas->addWidget(rotulo(lblCategoria, "lblCategoria", "Categoria:"), 1, 0);
    listas->addWidget(combo(cboCategoria, "cboCategoria", 280), 1, 1);
    listas->addWidget(rotulo(lblPrioridade, "lblPrioridade", "Prioridade:"), 0, 2);
    listas->addWidget(combo(cboPrioridade, "cboPrioridade", 100), 0, 3);
    cboPrioridade->addItems({QStringLiteral("Alta"), QString::fromUtf8("Média"), QStringLiteral("Baixa")});
    cboPrioridade->setCurrentIndex(1);
    listas->addWidget(rotulo(lblContaContabil, "lblContaContabil", "Conta Contábil:"), 2, 0);
    listas->addWidget(combo(cboContaContabil, "cboContaContabil", 380), 2, 1, 1, 3);
    listas->setColumnStretch(4, 1);
    lblBanco->setBuddy(cboBanco);
    lblCategoria->setBuddy(cboCategoria);
    lblPrioridade->setBuddy(cboPrioridade);
    lblContaContabil->setBuddy(cboContaContabil);
    MostrarPrioridade(false);
    for (QWidget* w : std::initializer_list<QWidget*>{lblContaContabil, cboContaContabil}) w->setVisible(ComContaContabil());

    FExtras = new QWidget(Corpo());
    FExtras->setObjectName(QStringLiteral("pnlExtras"));
    principal->addWidget(FExtras);

    edtDataEmissao->SetAsDateTime(Date());
    edtDataVencto->SetAsDateTime(Date());
    edtDias->SetAsInteger(0);
    edtValor->SetAsFloat(0);
    MostrarParcelamento();
    SetValores(Currency(), Currency(), Currency(), Currency(), Currency(), Currency());

    Ligar(edtDias, &TztCustomEdit::Exit, this, [this] { edtDiasExit(); });
    Ligar(edtDataVencto, &TztCustomEdit::Exit, this, [this] { edtDatasExit(); });
    Ligar(edtDataEmissao, &TztCustomEdit::Exit, this, [this] { edtDatasExit(); });
    Ligar(edtValor, &QLineEdit::textEdited, this, [this] { btnAdicionar->SetDefault(Valor(edtValor) > Currency()); });
    Ligar(edtValor, &TztCustomEdit::Exit, this, [this] { btnAdicionar->SetDefault(false); });
    Ligar(btnAdicionar, &QPushButton::clicked, this, [this] { btnAdicionarClick(); });
    Ligar(btnRemover, &QPushButton::clicked, this, [this] { btnRemoverClick(); });
    Ligar(btnLimpar, &QPushButton::clicked, this, [this] { btnLimparClick(); });
    Ligar(btnGerar, &QPushButton::clicked, this, [this] { btnGerarClick(); });
    btnOk->SetModalResult(mrNone);
    Ligar(btnOk, &QPushButton::clicked, this, [this] { btnOkClick(); });

    setTabOrder(edtDocumento, edtDataEmissao);
    setTabOrder(edtDataEmissao, edtDataVencto);
    setTabOrder(edtDataVencto, edtDias);
    setTabOrder(edtDias, edtValor);
    setTabOrder(edtValor, edtNumParcelas);
    setTabOrder(edtNumParcelas, btnAdicionar);
    setTabOrder(btnAdicionar, btnRemover);
    setTabOrder(btnRemover, btnLimpar);
    setTabOrder(btnLimpar, btnGerar);
    setTabOrder(btnGerar, lvwParcelas);
    setTabOrder(lvwParcelas, chkIPI);
    setTabOrder(chkIPI, chkFrete);
    setTabOrder(chkFrete, chkDespesas);
    setTabOrder(chkDespesas, chkAgregado);
    setTabOrder(chkAgregado, chkSeguro);
    setTabOrder(chkSeguro, cboBanco);
    setTabOrder(cboBanco, cboCategoria);
    setTabOrder(cboCategoria, cboPrioridade);
    setTabOrder(cboPrioridade, cboContaContabil);
}

void TfrmDlgNFCPCR::CarregarListas() {
    if (!Connection) return;
    TBancos bancos;
    bancos.FindAll(QStringLiteral("ADESCRICAO"), -1);
    for (TDataSet& d = bancos.GetDataSet(); !d.Eof(); d.Next())
        cboBanco->addItem(d.FieldByName(QStringLiteral("ADESCRICAO")).AsString(),
                          d.FieldByName(QStringLiteral("ACODBANCO")).Value());
    cboBanco->model()->sort(0);
    cboBanco->setCurrentIndex(-1);
    TCategorias categorias;
    categorias.FindAll(QStringLiteral("ADESCRICAO"), -1);
    for (TDataSet& d = categorias.GetDataSet(); !d.Eof(); d.Next())
        cboCategoria->addItem(d.FieldByName(QStringLiteral("ADESCRICAO")).AsString(),
                              d.FieldByName(QStringLiteral("ACODCATEGORIA")).Value());
    cboCategoria->setCurrentIndex(-1);
    if (GetLocalConfig().GetCategoriaPadrao() > 0) SelecionarChave(cboCategoria, GetLocalConfig().GetCategoriaPadrao());
    if (ComContaContabil()) CarregarContasContabeis();
}

void TfrmDlgNFCPCR::CarregarContasContabeis() {
    cboContaContabil->clear();
    IConsultaPtr q = ConsultaFactory->NovaConsulta();
    q->GetSQL().SetText(QStringLiteral(
        "with recursive ctas as (select ct.row_id, ct.codigo, ct.nome, ct.classificacao from contas_contabeis ct "
        "where ct.codigo_cicc = :cicc_conta_raiz union all select ctb.row_id, ctb.codigo, ctb.nome, "
        "ctb.classificacao from contas_contabeis ctb inner join ctas t on (ctb.conta_mae_id = t.row_id) ) select o.* "
        "from ctas o where o.classificacao in ('A') and o.nome not like 'F-%' and o.nome not like 'C-%'"));
    q->ParamByName(QStringLiteral("cicc_conta_raiz"))
        .SetAsString(FTipo == QLatin1String("CP") ? QStringLiteral("3") : QStringLiteral("4"));
    q->Open();
    for (; !q->Eof(); q->Next())
        cboContaContabil->addItem(q->FieldByName(QStringLiteral("NOME")).AsString() + QStringLiteral(" - ") +
                                      q->FieldByName(QStringLiteral("CODIGO")).AsString(),
                                  q->FieldByName(QStringLiteral("ROW_ID")).Value());
    cboContaContabil->setCurrentIndex(-1);
}

void TfrmDlgNFCPCR::SetTipo(const QString& Tipo) {
    FTipo = Tipo;
    if (ComContaContabil() && Connection) CarregarContasContabeis();
}

void TfrmDlgNFCPCR::SetDocumento(const QString& Documento) { edtDocumento->SetText(Documento); }

QString TfrmDlgNFCPCR::Documento() const { return edtDocumento->Text(); }

void TfrmDlgNFCPCR::SetDataEmissao(TDateTime Data) {
    edtDataEmissao->SetAsDateTime(DateOf(Data));
    edtDatasExit();
}

void TfrmDlgNFCPCR::SetValores(Currency TotalNota, Currency IPI, Currency Frete, Currency Despesas, Currency Agregado,
                               Currency Seguro) {
    FTotalNota = TotalNota;
    const std::pair<TNumEdit*, Currency> partes[] = {
        {edtIPI, IPI}, {edtFrete, Frete}, {edtDespesas, Despesas}, {edtAgregado, Agregado}, {edtSeguro, Seguro}};
    for (const auto& [edit, valor] : partes) edit->SetAsFloat(valor.ToDouble());
    // The total the caller gives includes every part: a box already unchecked takes its part off again.
    for (QCheckBox* c : {chkIPI, chkFrete, chkDespesas, chkAgregado, chkSeguro})
        if (!c->isChecked()) {
            const QSignalBlocker bloqueio(c);
            c->setChecked(true);
        }
    edtTotalNota->SetAsFloat(FTotalNota.ToDouble());
}

void TfrmDlgNFCPCR::ConsiderarMudou(QCheckBox* Caixa, TNumEdit* Edit) {
    if (Caixa->isChecked())
        FTotalNota += Valor(Edit);
    else
        FTotalNota -= Valor(Edit);
    edtTotalNota->SetAsFloat(FTotalNota.ToDouble());
}

void TfrmDlgNFCPCR::SetBanco(const QVariant& Banco) { SelecionarChave(cboBanco, Banco); }

void TfrmDlgNFCPCR::SetCategoria(const QVariant& Categoria) { SelecionarChave(cboCategoria, Categoria); }

void TfrmDlgNFCPCR::MostrarPrioridade(bool Mostrar) {
    lblPrioridade->setVisible(Mostrar);
    cboPrioridade->setVisible(Mostrar);
}

QVariant TfrmDlgNFCPCR::Banco() const { return Chave(cboBanco); }

QVariant TfrmDlgNFCPCR::Categoria() const { return Chave(cboCategoria); }

int TfrmDlgNFCPCR::Prioridade() const { return cboPrioridade->currentIndex() + 1; }

QVariant TfrmDlgNFCPCR::ContaContabil() const { return Chave(cboContaContabil); }

Currency TfrmDlgNFCPCR::Valor(const TNumEdit* Edit) { return Edit->AsCurrency(); }

void TfrmDlgNFCPCR::SelecionarChave(QComboBox* Combo, const QVariant& Chave) {
    int linha = -1;
    for (int i = 0; !VarIsNull(Chave) && i < Combo->count(); ++i)
        if (VarToStr(Combo->itemData(i)) == VarToStr(Chave)) {
            linha = i;
            break;
        }
    Combo->setCurrentIndex(linha);
}

QVariant TfrmDlgNFCPCR::Chave(const QComboBox* Combo) {
    return Combo->currentIndex() < 0 ? QVariant() : Combo->currentData();
}

void TfrmDlgNFCPCR::edtDiasExit() {
    edtDataVencto->SetAsDateTime(TDateTime(DateOf(edtDataEmissao->AsDateTime()).Value() + edtDias->AsInteger()));
}

void TfrmDlgNFCPCR::edtDatasExit() {
    edtDias->SetAsInteger(
        qint64(DateOf(edtDataVencto->AsDateTime()).Value() - DateOf(edtDataEmissao->AsDateTime()).Value()));
}

void TfrmDlgNFCPCR::PreencherItem(TContaItemGen& Item) {
    Item.TipoDoc = QStringLiteral("D");
    Item.CodBanco = Banco();
    Item.CodCategoria = Categoria();
    Item.DataEmissao = DateOf(edtDataEmissao->AsDateTime());
    Item.DataVencimento = DateOf(edtDataVencto->AsDateTime());
    Item.Valor = Valor(edtValor);
}

void TfrmDlgNFCPCR::IncluirLinha(int Dias, const QString& Vencimento, const TContaItemGen& Item) {
    auto* linha = new QTreeWidgetItem(lvwParcelas, {QString::number(Dias), Vencimento, TextoValor(Item.Valor)});
    linha->setTextAlignment(0, Qt::AlignRight | Qt::AlignVCenter);
    linha->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    FItens << Item;
    FParcelamento += Item.Valor;
    MostrarParcelamento();
}

void TfrmDlgNFCPCR::AdicionarParcela(const TContaItemGen& Item) {
    IncluirLinha(int(DateOf(Item.DataVencimento).Value() - Date().Value()),
                 FormatDateTime(QStringLiteral("dd/mm/yyyy"), Item.DataVencimento), Item);
}

void TfrmDlgNFCPCR::btnAdicionarClick() {
    const int dias = int(edtDias->AsInteger());
    if (dias < 0) {
        MostrarInformacao(QStringLiteral("Não é permitido gerar um titulo com data retroativa"));
        return;
    }
    for (int i = 1; i <= edtNumParcelas->value(); ++i) {
        if (i > 1) edtDataVencto->SetAsDateTime(TDateTime(DateOf(edtDataVencto->AsDateTime()).Value() + dias));
        TContaItemGen item;
        PreencherItem(item);
        IncluirLinha(dias * i, FormatDateTime(QStringLiteral("dd/mm/yyyy"), item.DataVencimento), item);
    }
    edtDias->SetAsInteger(0);
    edtDataVencto->SetAsDateTime(Date());
    edtValor->SetAsFloat(0);
    btnAdicionar->SetDefault(false);
    edtDias->setFocus();
}

void TfrmDlgNFCPCR::btnRemoverClick() {
    QTreeWidgetItem* linha = lvwParcelas->currentItem();
    if (!linha) return;
    const int i = lvwParcelas->indexOfTopLevelItem(linha);
    FParcelamento -= FItens.at(i).Valor;
    FItens.removeAt(i);
    delete linha;
    MostrarParcelamento();
}

void TfrmDlgNFCPCR::btnLimparClick() {
    lvwParcelas->clear();
    FItens.clear();
    FParcelamento = Currency();
    MostrarParcelamento();
}

void TfrmDlgNFCPCR::btnGerarClick() {
    if (FItens.isEmpty()) return;
    const QList<Currency> partes = RepartirParcelas(FTotalNota, FItens.size());
    FParcelamento = Currency();
    for (int i = 0; i < FItens.size(); ++i) {
        FItens[i].Valor = partes.at(i);
        lvwParcelas->topLevelItem(i)->setText(2, TextoValor(partes.at(i)));
        FParcelamento += partes.at(i);
    }
    MostrarParcelamento();
}

void TfrmDlgNFCPCR::MostrarParcelamento() { edtParcelamento->SetAsFloat(FParcelamento.ToDouble()); }

bool TfrmDlgNFCPCR::ValidarParcelas() {
    if (!FItens.isEmpty()) {
        if (VarIsNull(Banco()) &&
            MessageBox(QString::fromUtf8("Atenção! O banco não foi informado, deseja continuar mesmo assim?"),
                       QStringLiteral("Aviso"), MB_YESNO | MB_ICONWARNING) != IDYES)
            return false;
        for (TContaItemGen& item : FItens) item.CodBanco = Banco();
    }
    if (!(FParcelamento > Currency(0.0001) || FParcelamento < Currency(-0.0001))) {
        MostrarInformacao(QStringLiteral("As parcelas ainda não foram geradas!"));
        return false;
    }
    if (ComContaContabil() && VarIsNull(ContaContabil())) {
        MostrarInformacao(QString::fromUtf8("Necessário informar a conta financeira."));
        return false;
    }
    return true;
}

void TfrmDlgNFCPCR::btnOkClick() {
    if (ValidarParcelas()) SetModalResult(mrOk);
}

void TfrmDlgNFCPCR::FormKeyDown(Word& Key, TShiftState Shift) {
    QWidget* foco = focusWidget();
    if (Key == VK_DELETE && Shift == TShiftState() &&
        (foco == cboBanco || foco == cboCategoria || foco == cboContaContabil)) {
        static_cast<QComboBox*>(foco)->setCurrentIndex(-1);
        Key = 0;
        return;
    }
    TfrmDlgOkCancelHelp::FormKeyDown(Key, Shift);
}
