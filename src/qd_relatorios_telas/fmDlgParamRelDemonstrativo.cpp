#include "fmDlgParamRelDemonstrativo.h"

#include "fmDlgDemonstrativoCustosExportavel.h"
#include "repDemonstEstoque.h"
#include "uCamposRelatorios.h"

#include <CustomEdit.h>
#include <Forms.h>
#include <Guard.h>
#include <Variants.h>
#include <dmFornecedores.h>
#include <dmProdClasses.h>
#include <dmUsuarios.h>
#include <fmDlgPesquisaClasse.h>
#include <fmDlgPesquisaForn.h>
#include <frPeriodo.h>
#include <uAppCore.h>
#include <uDemonstrativosEstoque.h>
#include <ztButton.h>
#include <ztDialogs.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace fmDlgParamRelDemonstrativo_impl {

template <class D>
void AbrirModal() {
    TFormPtr<D> f(TForm::Create<D>());
    f->ShowModal();
}

}  // namespace fmDlgParamRelDemonstrativo_impl

using namespace fmDlgParamRelDemonstrativo_impl;

TfrmDlgCustomParamRelDemonstrativo::TfrmDlgCustomParamRelDemonstrativo(QWidget* Owner, const QString& Nome,
                                                                       const QString& Caption, TExecutor Executor)
    : TfrmDlgParamRelPeriodo(Owner) {
    setObjectName(Nome);
    SetCaption(Caption);
    SetKeyPreview(true);
    btnAjuda->hide();
    CriarComponentes();
    DefinirExecutor(std::move(Executor));
}

void TfrmDlgCustomParamRelDemonstrativo::CriarComponentes() {
    SetClientSize(470, 250);
    const QVariant hoje = QVariant::fromValue(Date());
    fmePeriodo1->SetDataInicial(hoje);
    fmePeriodo1->SetDataFinal(hoje);

    auto* g = new QGridLayout;
    const auto linha = [&](int L, const QString& Rotulo, const QString& Nome, QCheckBox*& Marca, TztEdit*& Codigo,
                           QToolButton*& Busca, TztEdit*& Descricao, const QString& Dica, int Tamanho) {
        Marca = new QCheckBox(Rotulo, Corpo());
        Marca->setObjectName(QStringLiteral("chk") + Nome);
        Codigo = new TztEdit(Corpo(), QStringLiteral("edtCod") + Nome);
        Codigo->SetEditStyle(esInteger);
        Codigo->SetMaxLength(Tamanho);
        Codigo->SetText(QStringLiteral("00000"));
        Codigo->setMaximumWidth(80);
        Codigo->SetAutoSelect(true);  // entering the code selects it whole
        Busca = BotaoPesquisa(*Corpo(), QStringLiteral("spdFind") + (Nome == QLatin1String("Classe") ? QStringLiteral("Classes") : Nome),
                              Dica);
        Descricao = CampoDescricao(*Corpo(), Nome == QLatin1String("Classe") ? QStringLiteral("edtNomeClasse")
                                                                             : QStringLiteral("edtNome"));
        g->addWidget(Marca, L, 0);
        g->addWidget(Codigo, L, 1);
        g->addWidget(Busca, L, 2);
        g->addWidget(Descricao, L, 3);
    };
    linha(0, QStringLiteral("Fabricante"), QStringLiteral("Fabricante"), chkFabricante, edtCodFabricante,
          spdFindFabricante, edtNome, QStringLiteral("Clique aqui para pesquisar os Fabricantes."), 8);
    linha(1, QStringLiteral("Classe"), QStringLiteral("Classe"), chkClasse, edtCodClasse, spdFindClasses, edtNomeClasse,
          QStringLiteral("Clique aqui para pesquisar as Classes."), 7);
    chkMarca = new QCheckBox(QStringLiteral("Marca"), Corpo());
    chkMarca->setObjectName(QStringLiteral("chkMarca"));
    cboMarca = new QComboBox(Corpo());
    cboMarca->setObjectName(QStringLiteral("cboMarca"));
    // Choosing the first brand at opening is no filter: the box stays unticked.
    cboMarca->addItems(uDemonstrativosEstoque::Marcas());
    cboMarca->setCurrentIndex(cboMarca->count() > 0 ? 0 : -1);
    g->addWidget(chkMarca, 2, 0);
    g->addWidget(cboMarca, 2, 1, 1, 3);
    g->setColumnStretch(3, 1);
    auto* corpo = static_cast<QVBoxLayout*>(Corpo()->layout());
    corpo->setContentsMargins(12, 8, 12, 4);
    corpo->insertLayout(1, g);

    Ligar(edtCodFabricante, &TztCustomEdit::Exit, this, &TfrmDlgCustomParamRelDemonstrativo::edtCodFabricanteExit);
    Ligar(edtCodClasse, &TztCustomEdit::Exit, this, &TfrmDlgCustomParamRelDemonstrativo::edtCodClasseExit);
    Ligar(spdFindFabricante, &QToolButton::clicked, this, &TfrmDlgCustomParamRelDemonstrativo::spdFindFabricanteClick);
    Ligar(spdFindClasses, &QToolButton::clicked, this, &TfrmDlgCustomParamRelDemonstrativo::spdFindClassesClick);
    Ligar(cboMarca, &QComboBox::activated, this, [this](int) { cboMarcaChange(); });
}

void TfrmDlgCustomParamRelDemonstrativo::InserirLinha(QLayout* Linha) {
    auto* corpo = static_cast<QVBoxLayout*>(Corpo()->layout());
    corpo->insertLayout(corpo->count() - 1, Linha);
}

void TfrmDlgCustomParamRelDemonstrativo::Executar() {
    if (fmePeriodo1->GetDataInicial().isNull() || fmePeriodo1->GetDataFinal().isNull()) {
        fmePeriodo1->setFocus();
        throw uAppCore::EValidationError(QString::fromUtf8("Informe a data inicial e a data final do período."));
    }
    TfrmDlgParamRelPeriodo::Executar();
}

void TfrmDlgCustomParamRelDemonstrativo::GetParametros(QVariant& Parametros) {
    uDemonstrativosEstoque::TFiltrosDemonstrativo f;
    if (chkFabricante->isChecked() && edtCodFabricante->AsInteger() > 0) f.Fabricante = edtCodFabricante->AsInteger();
    if (chkClasse->isChecked() && edtCodClasse->AsInteger() > 0) f.Classe = edtCodClasse->AsInteger();
    if (chkMarca->isChecked() && cboMarca->currentIndex() >= 0) f.Marca = cboMarca->currentText();
    QVariantList l = f.Parametros();
    l.removeLast();  // the margin belongs to the simplified statement alone
    Parametros = l;
}

void TfrmDlgCustomParamRelDemonstrativo::edtCodFabricanteExit() {
    const qint64 codigo = edtCodFabricante->AsInteger();
    if (codigo <= 0) {
        chkFabricante->setChecked(false);
        return;
    }
    QString nome;
    if (TFornecedores::ObterRazaoSocial(codigo, nome)) {
        edtNome->SetText(nome.toUpper());
        chkFabricante->setChecked(true);
        return;
    }
    MostrarAviso(QString::fromUtf8("Fabricante não cadastrado!"));
    edtCodFabricante->SetAsInteger(0);
    edtNome->SetText(QString());
    chkFabricante->setChecked(false);
}

void TfrmDlgCustomParamRelDemonstrativo::edtCodClasseExit() {
    const qint64 codigo = edtCodClasse->AsInteger();
    if (codigo == 0) {
        chkClasse->setChecked(false);
        return;
    }
    QString descricao;
    if (TProdClasses::ObterDescricao(int(codigo), descricao)) {
        edtNomeClasse->SetText(descricao);
        chkClasse->setChecked(true);
        return;
    }
    MostrarAviso(QString::fromUtf8("Classe não cadastrada!"));
    edtCodClasse->SetAsInteger(0);
    edtNomeClasse->SetText(QString());
    chkClasse->setChecked(false);
}

void TfrmDlgCustomParamRelDemonstrativo::cboMarcaChange() { chkMarca->setChecked(cboMarca->currentIndex() >= 0); }

void TfrmDlgCustomParamRelDemonstrativo::spdFindFabricanteClick() {
    ExigirConsulta("FORNECEDORES");
    IBundlePtr dados;
    if (!TfrmDlgPesquisaForn::PesquisarComFiltro(dados, QStringLiteral("%1=True;").arg(QStringLiteral("ExibirFabricantes")),
                                                 false) ||
        !dados)
        return;
    edtCodFabricante->SetAsInteger(dados->GetInteger(QStringLiteral("codigo")));
    edtNome->SetText(dados->GetString(QStringLiteral("nome")).toUpper());
}

void TfrmDlgCustomParamRelDemonstrativo::spdFindClassesClick() {
    ExigirConsulta("CLASSES");
    IBundlePtr dados;
    if (!TfrmDlgPesquisaClasse::Pesquisar(dados) || !dados) return;
    edtCodClasse->SetAsInteger(dados->GetInteger(QStringLiteral("codigo")));
    edtNomeClasse->SetText(dados->GetString(QStringLiteral("descricao")));
}

void TfrmDlgCustomParamRelDemonstrativo::FormKeyDown(Word& Key, TShiftState Shift) {
    TfrmDlgParamRelPeriodo::FormKeyDown(Key, Shift);
    if (Key != VK_F3 || Shift != 0) return;
    if (edtCodFabricante->hasFocus()) {
        Key = 0;
        spdFindFabricanteClick();
    } else if (edtCodClasse->hasFocus()) {
        Key = 0;
        spdFindClassesClick();
    }
}

// ---------------------------------------------------------------------------------------------------------------

TfrmDlgParamRelDemonstrativoCustos::TfrmDlgParamRelDemonstrativoCustos(QWidget* Owner)
    : TfrmDlgCustomParamRelDemonstrativo(Owner, QStringLiteral("frmDlgParamRelDemonstrativoCustos"),
                                         QStringLiteral("Demonstrativo do Estoque - Custos"), &TqrDemonstEstoq::Executar) {}

void TfrmDlgParamRelDemonstrativoCustos::Abrir() { AbrirModal<TfrmDlgParamRelDemonstrativoCustos>(); }

TfrmDlgParamRelDemonstrativoVendas::TfrmDlgParamRelDemonstrativoVendas(QWidget* Owner)
    : TfrmDlgCustomParamRelDemonstrativo(Owner, QStringLiteral("frmDlgParamRelDemonstrativoVendas"),
                                         QStringLiteral("Demonstrativo do Estoque - Vendas"),
                                         &TqrDemonstEstoqVendas::Executar) {}

void TfrmDlgParamRelDemonstrativoVendas::Abrir() { AbrirModal<TfrmDlgParamRelDemonstrativoVendas>(); }

TfrmDlgParamRelDemonstCustoExportavel::TfrmDlgParamRelDemonstCustoExportavel(QWidget* Owner)
    : TfrmDlgCustomParamRelDemonstrativo(Owner, QStringLiteral("frmDlgParamRelDemonstCustoExportavel"),
                                         QString::fromUtf8("Demonstrativo do Estoque - Custos - Exportável"),
                                         &TfrmDlgDemonstrativoCustosExportavel::Executar) {}

void TfrmDlgParamRelDemonstCustoExportavel::Abrir() { AbrirModal<TfrmDlgParamRelDemonstCustoExportavel>(); }

TfrmDlgParamRelDemonstVendasSimplificado::TfrmDlgParamRelDemonstVendasSimplificado(QWidget* Owner)
    : TfrmDlgCustomParamRelDemonstrativo(Owner, QStringLiteral("frmDlgParamRelDemonstVendasSimplificado"),
                                         QStringLiteral("Demonstrativo de Vendas - Simplificado"),
                                         &TqrDemonstVendasSimplificado::Executar) {
    auto* h = new QHBoxLayout;
    h->addWidget(new QLabel(QString::fromUtf8("Margem de Segurança:"), Corpo()));
    edtMargemSeguranca = new TztEdit(Corpo(), QStringLiteral("edtMargemSeguranca"));
    edtMargemSeguranca->SetEditStyle(esInteger);
    edtMargemSeguranca->SetText(QStringLiteral("3"));
    edtMargemSeguranca->setMaximumWidth(60);
    h->addWidget(edtMargemSeguranca);
    h->addWidget(new QLabel(QStringLiteral("Dias"), Corpo()));
    h->addStretch();
    InserirLinha(h);
}

void TfrmDlgParamRelDemonstVendasSimplificado::Abrir() { AbrirModal<TfrmDlgParamRelDemonstVendasSimplificado>(); }

void TfrmDlgParamRelDemonstVendasSimplificado::Executar() {
    if (edtMargemSeguranca->AsInteger() <= 0) {
        edtMargemSeguranca->setFocus();
        throw uAppCore::EValidationError(
            QString::fromUtf8("A quantidade de dias de margem de segurança deve ser maior que 0(zero)."));
    }
    TfrmDlgCustomParamRelDemonstrativo::Executar();
}

void TfrmDlgParamRelDemonstVendasSimplificado::GetParametros(QVariant& Parametros) {
    TfrmDlgCustomParamRelDemonstrativo::GetParametros(Parametros);
    QVariantList l = Parametros.toList();
    const qint64 margem = edtMargemSeguranca->AsInteger();
    l << (margem > 0 ? QVariant(margem) : QVariant());
    Parametros = l;
}
