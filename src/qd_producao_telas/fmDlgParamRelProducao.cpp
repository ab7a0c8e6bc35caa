#include "fmDlgParamRelProducao.h"

#include "repRelatoriosProducao.h"

#include <CustomEdit.h>
#include <DateUtils.h>
#include <Forms.h>
#include <Guard.h>
#include <Variants.h>
#include <fmDlgPesquisaProduto.h>
#include <frPeriodo.h>
#include <uAppCoreExcecoes.h>
#include <uComandoProducao.h>
#include <ztButton.h>

#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace fmDlgParamRelProducao_impl {

QGroupBox* GrupoEscolhas(QWidget* Pai, const QString& Titulo, std::initializer_list<std::pair<QRadioButton**, QString>> Opcoes) {
    auto* g = new QGroupBox(Titulo, Pai);
    auto* h = new QHBoxLayout(g);
    for (const auto& [botao, texto] : Opcoes) {
        *botao = new QRadioButton(texto, g);
        h->addWidget(*botao);
    }
    h->addStretch(1);
    return g;
}

}  // namespace fmDlgParamRelProducao_impl

using namespace fmDlgParamRelProducao_impl;

TfrmDlgCustomParamRelProducao::TfrmDlgCustomParamRelProducao(QWidget* Owner, const QString& Nome,
                                                             const QString& Titulo, const QString& RotuloProduto)
    : TfrmDlgOkCancelHelpApp(Owner) {
    setObjectName(Nome);
    SetCaption(Titulo);
    SetClientSize(480, 300);
    SetKeyPreview(true);
    FCorpo = new QVBoxLayout(Corpo());
    FCorpo->setContentsMargins(12, 8, 12, 4);
    fmePeriodo1 = new TfmePeriodo(Corpo());
    fmePeriodo1->setObjectName(QStringLiteral("fmePeriodo1"));
    FCorpo->addWidget(fmePeriodo1);
    FCorpo->addWidget(new QLabel(RotuloProduto, Corpo()));
    auto* h = new QHBoxLayout;
    edtCodProduto = new TztEdit(Corpo(), QStringLiteral("edtCodProduto"));
    edtCodProduto->SetMaxLength(14);
    edtCodProduto->setMaximumWidth(120);
    spdFindProdutos = new QToolButton(Corpo());
    spdFindProdutos->setObjectName(QStringLiteral("spdFindProdutos"));
    spdFindProdutos->setText(QStringLiteral("..."));
    edtDescProduto = new TztEdit(Corpo(), QStringLiteral("edtDescProduto"));
    edtDescProduto->setReadOnly(true);
    edtDescProduto->setFocusPolicy(Qt::NoFocus);
    h->addWidget(edtCodProduto);
    h->addWidget(spdFindProdutos);
    h->addWidget(edtDescProduto, 1);
    FCorpo->addLayout(h);
    btnOk->SetModalResult(mrNone);
    Ligar(btnOk, &QPushButton::clicked, this, [this] { btnOkClick(); });
    Ligar(edtCodProduto, &TztCustomEdit::Exit, this, &TfrmDlgCustomParamRelProducao::edtCodProdutoExit);
    Ligar(spdFindProdutos, &QToolButton::clicked, this, &TfrmDlgCustomParamRelProducao::spdFindProdutosClick);
}

void TfrmDlgCustomParamRelProducao::edtCodProdutoExit() {
    const QString codigo = edtCodProduto->Text().trimmed();
    QString descricao;
    if (codigo.isEmpty())
        edtDescProduto->SetText(QString());
    else
        edtDescProduto->SetText(DescricaoProdutoProducao(TDBContext::Compartilhado(), codigo, descricao)
                                    ? descricao
                                    : QStringLiteral("Produto não cadastrado"));
}

void TfrmDlgCustomParamRelProducao::spdFindProdutosClick() {
    IBundlePtr dados;
    if (!TfrmDlgPesquisaProduto::Pesquisar(dados, 10) || !dados) {
        edtDescProduto->SetText(QStringLiteral("(PRODUTO NÃO CADASTRADO)"));
        return;
    }
    edtCodProduto->SetText(dados->GetString(QStringLiteral("ident")));
    edtDescProduto->SetText(dados->GetString(QStringLiteral("descricao")));
}

void TfrmDlgCustomParamRelProducao::FormKeyDown(Word& Key, TShiftState Shift) {
    if (Key == VK_F3 && Shift == 0 && focusWidget() == edtCodProduto) {
        Key = 0;
        spdFindProdutosClick();
        return;
    }
    TfrmDlgOkCancelHelpApp::FormKeyDown(Key, Shift);
}

void TfrmDlgCustomParamRelProducao::LerPeriodo(QDate& Inicio, QDate& Fim) {
    const QVariant ini = fmePeriodo1->GetDataInicial(), fin = fmePeriodo1->GetDataFinal();
    if (ini.isNull() || fin.isNull() || !ini.isValid() || !fin.isValid()) {
        fmePeriodo1->setFocus();
        throw uAppCore::EValidationError(QStringLiteral("Data inválida"));
    }
    Inicio = ToQDate(VarToDateTime(ini));
    Fim = ToQDate(VarToDateTime(fin));
    if (Inicio > Fim) {
        fmePeriodo1->setFocus();
        throw uAppCore::EValidationError(QStringLiteral("Período inválido"));
    }
}

QString TfrmDlgCustomParamRelProducao::ProdutoInformado(const QString& Mensagem) {
    const QString codigo = edtCodProduto->Text().trimmed();
    if (codigo.isEmpty()) return {};
    QString descricao;
    if (!DescricaoProdutoProducao(TDBContext::Compartilhado(), codigo, descricao)) {
        edtCodProduto->setFocus();
        throw uAppCore::EValidationError(Mensagem);
    }
    edtDescProduto->SetText(descricao);
    return codigo;
}

TfrmDlgParamRelProducaoPorProduto::TfrmDlgParamRelProducaoPorProduto(QWidget* Owner)
    : TfrmDlgCustomParamRelProducao(Owner, QStringLiteral("frmDlgParamRelProducaoPorProduto"),
                                    QStringLiteral("Produção no período por produto"), QStringLiteral("Produto:")) {
    FCorpo->addStretch(1);
}

void TfrmDlgParamRelProducaoPorProduto::Abrir() {
    TFormPtr<TfrmDlgParamRelProducaoPorProduto> f(TForm::Create<TfrmDlgParamRelProducaoPorProduto>());
    f->ShowModal();
}

void TfrmDlgParamRelProducaoPorProduto::btnOkClick() {
    QDate inicio, fim;
    LerPeriodo(inicio, fim);
    const QString produto = ProdutoInformado(QStringLiteral("Produto não cadastrado"));
    TqrProducaoPorProduto::Visualizar(inicio, fim, produto);
}

TfrmDlgParamRelPerdasMateriaPrimaProducao::TfrmDlgParamRelPerdasMateriaPrimaProducao(QWidget* Owner)
    : TfrmDlgCustomParamRelProducao(Owner, QStringLiteral("frmDlgParamRelPerdasMateriaPrimaProducao"),
                                    QStringLiteral("Relatório de Perdas da Produção por Período"),
                                    QStringLiteral("Matéria Prima/Insumo:  (<Campo Vazio> = todos)")) {
    FCorpo->addWidget(GrupoEscolhas(Corpo(), QStringLiteral("Tipo: "),
                               {{&rbAnalitico, QStringLiteral("Analítico")}, {&rbSintetico, QStringLiteral("Sintético")}}));
    rbSintetico->setChecked(true);
    FCorpo->addWidget(GrupoEscolhas(Corpo(), QStringLiteral("Considerar data de: "),
                               {{&rbLancamento, QStringLiteral("Lançamento da OP")},
                                {&rbInicializacao, QStringLiteral("Inicialização da OP")},
                                {&rbFinalizacao, QStringLiteral("Finalização da OP")}}));
    rbFinalizacao->setChecked(true);
    FCorpo->addStretch(1);
}

void TfrmDlgParamRelPerdasMateriaPrimaProducao::Abrir() {
    TFormPtr<TfrmDlgParamRelPerdasMateriaPrimaProducao> f(TForm::Create<TfrmDlgParamRelPerdasMateriaPrimaProducao>());
    f->ShowModal();
}

TDataPerdas TfrmDlgParamRelPerdasMateriaPrimaProducao::DataEscolhida() const {
    if (rbLancamento->isChecked()) return TDataPerdas::Lancamento;
    if (rbInicializacao->isChecked()) return TDataPerdas::Inicio;
    return TDataPerdas::Finalizacao;
}

void TfrmDlgParamRelPerdasMateriaPrimaProducao::btnOkClick() {
    QDate inicio, fim;
    LerPeriodo(inicio, fim);
    const QString material = ProdutoInformado(QStringLiteral("Produto inválido"));
    TqrPerdasMateriaPrima::Visualizar(inicio, fim, DataEscolhida(), rbAnalitico->isChecked(), material);
}
