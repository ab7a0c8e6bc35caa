#include "fmDlgParamRelVendas.h"

#include "repListagemVendas.h"
#include "uCamposRelatorios.h"

#include <CustomEdit.h>
#include <Forms.h>
#include <Guard.h>
#include <fmDlgPesquisaClasse.h>
#include <fmDlgPesquisaProduto.h>
#include <fmDlgPesquisaVendedor.h>
#include <frPeriodo.h>
#include <uAppCore.h>
#include <uRelLucratividade.h>
#include <uRelVendas.h>
#include <uResumoVendas.h>
#include <ztButton.h>

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

TfrmDlgParamRelVendas::TfrmDlgParamRelVendas(QWidget* Owner) : TfrmDlgOkCancelHelpApp(Owner) { CriarComponentes(); }

void TfrmDlgParamRelVendas::CriarComponentes() {
    setObjectName(QStringLiteral("frmDlgParamRelVendas"));
    SetCaption(QString::fromUtf8("Relatório de Vendas"));
    SetClientSize(500, 300);
    SetKeyPreview(true);
    QVBoxLayout* v = CorpoComPeriodo(*Corpo(), fmePeriodo1);
    auto* g = new QGridLayout;
    const auto linha = [&](int Linha, QCheckBox*& Check, const char* Rotulo, TztEdit*& Codigo, const char* NomeCodigo,
                           QToolButton*& Busca, const char* NomeBusca, const char* Dica, TztEdit*& Descricao,
                           const char* NomeDescricao) {
        Check = new QCheckBox(QLatin1String(Rotulo), Corpo());
        Check->setObjectName(QLatin1String("chk") + QLatin1String(Rotulo));
        Codigo = new TztEdit(Corpo(), QLatin1String(NomeCodigo));
        Codigo->setMaximumWidth(110);
        Busca = BotaoPesquisa(*Corpo(), QLatin1String(NomeBusca), QString::fromUtf8(Dica));
        Descricao = CampoDescricao(*Corpo(), QLatin1String(NomeDescricao));
        g->addWidget(Check, Linha, 0);
        g->addWidget(Codigo, Linha, 1);
        g->addWidget(Busca, Linha, 2);
        g->addWidget(Descricao, Linha, 3);
    };
    linha(0, chkProduto, "Produto", edtCodProd, "edtCodProd", spdFindProduto, "spdFindProduto",
          "Clique aqui para pesquisar os Produtos.", edtDescProd, "edtDescProd");
    linha(1, chkClasse, "Classe", edtCodClasse, "edtCodClasse", spdFindClasse, "spdFindClasse",
          "Clique aqui para pesquisar as Classes.", edtDescClasse, "edtDescClasse");
    linha(2, chkVendedor, "Vendedor", edtCodVend, "edtCodVend", spdFindVendedor, "spdFindVendedor",
          "Clique aqui para pesquisar os Vendedores.", edtNomeVend, "edtNomeVend");
    edtCodProd->SetMaxLength(100);
    edtCodClasse->SetMaxLength(8);
    edtCodVend->SetMaxLength(8);
    g->setColumnStretch(3, 1);
    v->addLayout(g);

    auto* grupo = new QGroupBox(QString::fromUtf8("Modelo Relatório"), Corpo());
    grupo->setObjectName(QStringLiteral("rgpTipo"));
    auto* h = new QHBoxLayout(grupo);
    radPorClasse = new QRadioButton(QStringLiteral("Por &Classe"), grupo);
    radPorClasse->setObjectName(QStringLiteral("radPorClasse"));
    radPorVendedor = new QRadioButton(QStringLiteral("Por &Vendedor"), grupo);
    radPorVendedor->setObjectName(QStringLiteral("radPorVendedor"));
    radPorClasse->setChecked(true);
    h->addWidget(radPorClasse);
    h->addWidget(radPorVendedor);
    v->addWidget(grupo);
    v->addStretch();

    Ligar(edtCodProd, &QLineEdit::textEdited, this, [this](const QString& T) {
        // Codes are kept in capitals, as the registry stores them.
        if (T != T.toUpper()) edtCodProd->SetText(T.toUpper());
    });
    Ligar(edtCodProd, &TztCustomEdit::Exit, this, &TfrmDlgParamRelVendas::edtCodProdExit);
    Ligar(edtCodClasse, &TztCustomEdit::Exit, this, &TfrmDlgParamRelVendas::edtCodClasseExit);
    Ligar(edtCodVend, &TztCustomEdit::Exit, this, [this] {
        QString nome;
        const QVariant codigo = uResumoVendas::CodigoFiltro(edtCodVend->Text());
        if (codigo.isNull() || codigo.toInt() <= 0) return;
        chkVendedor->setChecked(true);
        try {
            VendedorInformado(*edtCodVend, *edtNomeVend, QString());
        } catch (const uAppCore::EValidationError&) {
            edtNomeVend->SetText(QString());
        }
    });
    Ligar(chkClasse, &QCheckBox::toggled, this, [this](bool) { chkClasseClick(); });
    Ligar(spdFindProduto, &QToolButton::clicked, this, [this] { PesquisarProduto(); });
    Ligar(spdFindClasse, &QToolButton::clicked, this, [this] { PesquisarClasse(); });
    Ligar(spdFindVendedor, &QToolButton::clicked, this, [this] { PesquisarVendedor(); });
    btnOk->SetModalResult(mrNone);
    Ligar(btnOk, &QPushButton::clicked, this, &TfrmDlgParamRelVendas::btnOkClick);
}

void TfrmDlgParamRelVendas::edtCodProdExit() {
    const QString digitado = edtCodProd->Text().trimmed();
    if (digitado.isEmpty()) {
        FProduto.clear();
        edtDescProd->SetText(QString());
        return;
    }
    QString descricao;
    const bool achou = uRelLucratividade::LocalizarProduto(digitado, FProduto, descricao);
    edtDescProd->SetText(achou ? descricao : QString::fromUtf8("(PRODUTO NÃO CADASTRADO)"));
    chkProduto->setChecked(achou);
}

void TfrmDlgParamRelVendas::edtCodClasseExit() {
    const int codigo = edtCodClasse->Text().trimmed().toInt();
    QString descricao;
    if (codigo > 0 && uRelVendas::LocalizarClasse(codigo, descricao))
        edtDescClasse->SetText(descricao);
    else
        edtDescClasse->SetText(codigo > 0 ? QString::fromUtf8("(CLASSE NÃO CADASTRADA)") : QString());
    if (codigo > 0) chkClasse->setChecked(true);
}

// Product and group exclude each other: the group filter clears the product's.
void TfrmDlgParamRelVendas::chkClasseClick() {
    const bool livre = !chkClasse->isChecked();
    if (!livre) chkProduto->setChecked(false);
    for (QWidget* w : std::initializer_list<QWidget*>{chkProduto, edtCodProd, spdFindProduto, edtDescProd})
        w->setEnabled(livre);
}

void TfrmDlgParamRelVendas::PesquisarProduto() {
    IBundlePtr dados;
    if (!TfrmDlgPesquisaProduto::Pesquisar(dados, 10)) return;
    edtCodProd->SetText(dados->GetString(QStringLiteral("ident")));
    edtCodProdExit();
}

void TfrmDlgParamRelVendas::PesquisarClasse() {
    IBundlePtr dados;
    if (!TfrmDlgPesquisaClasse::Pesquisar(dados)) return;
    edtCodClasse->SetText(QString::number(dados->GetInteger(QStringLiteral("codigo"))));
    edtCodClasseExit();
}

void TfrmDlgParamRelVendas::PesquisarVendedor() {
    int codigo = 0;
    QString nome;
    if (!TfrmDlgPesquisaVendedor::PesquisarCodigoNome(codigo, nome, TfrmDlgPesquisaVendedor::fvVendedores)) return;
    edtCodVend->SetText(QString::number(codigo));
    edtNomeVend->SetText(nome);
    chkVendedor->setChecked(true);
}

void TfrmDlgParamRelVendas::FormKeyDown(Word& Key, TShiftState Shift) {
    TfrmDlgOkCancelHelpApp::FormKeyDown(Key, Shift);
    if (Shift != 0 || Key != VK_F3) return;
    if (edtCodProd->hasFocus())
        PesquisarProduto();
    else if (edtCodClasse->hasFocus())
        PesquisarClasse();
    else if (edtCodVend->hasFocus())
        PesquisarVendedor();
    else
        return;
    Key = 0;
}

void TfrmDlgParamRelVendas::btnOkClick() {
    TDateTime ini, fin;
    LerPeriodo(*fmePeriodo1, ini, fin);
    uRelVendas::TFiltrosVendas f;
    // A code the registry lacks would list nothing: refused where it was typed.
    if (chkProduto->isChecked() && chkProduto->isEnabled()) {
        edtCodProdExit();
        if (FProduto.isEmpty()) {
            edtCodProd->setFocus();
            throw uAppCore::EValidationError(QString::fromUtf8("Produto não cadastrado"));
        }
        f.Produto = FProduto;
    }
    if (chkClasse->isChecked()) {
        QString descricao;
        const int codigo = edtCodClasse->Text().trimmed().toInt();
        if (codigo <= 0 || !uRelVendas::LocalizarClasse(codigo, descricao)) {
            edtCodClasse->setFocus();
            throw uAppCore::EValidationError(QStringLiteral("Classe não Cadastrada"));
        }
        f.Classe = codigo;
    }
    if (chkVendedor->isChecked())
        f.Vendedor = VendedorInformado(*edtCodVend, *edtNomeVend, QStringLiteral("Vendedor não Cadastrado")).toInt();
    if (radPorVendedor->isChecked())
        TqrVendasClasse::Executar(ini, fin, f);
    else
        TqrVendasClasseProd::Executar(ini, fin, f);
}

void TfrmDlgParamRelVendas::Abrir() {
    TFormPtr<TfrmDlgParamRelVendas> f(TForm::Create<TfrmDlgParamRelVendas>());
    f->ShowModal();
}
