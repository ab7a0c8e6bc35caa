#include "fmDlgParamRelInventario.h"

#include "fmDlgPesquisaInventarios.h"
#include "uRelInventarioMatricial.h"

#include <CustomEdit.h>
#include <Forms.h>
#include <Guard.h>
#include <MessageHook.h>
#include <StdCtrls.h>
#include <SysUtils.h>
#include <dmImageLists.h>
#include <uQD_Proc.h>
#include <uVarConst.h>

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QVBoxLayout>

QListWidget* CriarListaMarcavel(QWidget* Pai, const char* Nome, const QStringList& Itens) {
    auto* l = new QListWidget(Pai);
    l->setObjectName(QString::fromLatin1(Nome));
    for (const QString& texto : Itens) {
        auto* item = new QListWidgetItem(texto, l);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    return l;
}

namespace fmDlgParamRelInventario_impl {

QGroupBox* Escolha(QWidget* Pai, const QString& Titulo, QRadioButton*& Primeiro, const char* NomePrimeiro,
                   const QString& TextoPrimeiro, QRadioButton*& Segundo, const char* NomeSegundo,
                   const QString& TextoSegundo) {
    auto* g = new QGroupBox(Titulo, Pai);
    auto* l = new QVBoxLayout(g);
    Primeiro = new QRadioButton(TextoPrimeiro, g);
    Primeiro->setObjectName(QString::fromLatin1(NomePrimeiro));
    Primeiro->setChecked(true);
    Segundo = new QRadioButton(TextoSegundo, g);
    Segundo->setObjectName(QString::fromLatin1(NomeSegundo));
    l->addWidget(Primeiro);
    l->addWidget(Segundo);
    return g;
}

}  // namespace fmDlgParamRelInventario_impl

using namespace fmDlgParamRelInventario_impl;

TfrmDlgParamRelInventario::TfrmDlgParamRelInventario(QWidget* Owner) : TfrmDlgParamRelMatricialBase(Owner) {
    CriarComponentes();
}

void TfrmDlgParamRelInventario::CriarComponentes() {
    setObjectName(QStringLiteral("frmDlgParamRelInventario"));
    SetCaption(QStringLiteral("Relatório de Inventário"));
    SetClientSize(600, 560);
    SetKeyPreview(true);
    auto* painel = new QWidget(Corpo());
    auto* grade = new QGridLayout(painel);
    grade->setContentsMargins(0, 0, 0, 0);

    lblInventario = new QLabel(QStringLiteral("&Inventário *:"), painel);
    edtInventario = new TztEdit(painel, QStringLiteral("edtInventario"));
    edtInventario->SetEditStyle(esInteger);
    edtInventario->SetDecimalPlaces(5);
    edtInventario->SetMaxLength(5);
    edtInventario->setFixedWidth(60);
    edtInventario->SetAsInteger(0);
    lblInventario->setBuddy(edtInventario);
    spdPesquisar = new TSpeedButton(painel, QStringLiteral("spdPesquisar"));
    spdPesquisar->SetFlat(true);
    QPixmap glifo;
    CarregarImagemDaBarra(24, glifo);
    spdPesquisar->SetGlyph(glifo);
    edtDescricao = new TztEdit(painel, QStringLiteral("edtDescricao"));
    edtDescricao->SetReadOnly(true);
    edtDescricao->setFocusPolicy(Qt::NoFocus);
    lblAviso = new QLabel(QStringLiteral("* Informe um inventário ou deixe '0' para imprimir o inventário atual."),
                          painel);
    lblAviso->setObjectName(QStringLiteral("lblAviso"));
    auto* linhaCodigo = new QHBoxLayout();
    linhaCodigo->addWidget(edtInventario);
    linhaCodigo->addWidget(spdPesquisar);
    linhaCodigo->addWidget(edtDescricao, 1);
    grade->addWidget(lblInventario, 0, 0, 1, 2);
    grade->addLayout(linhaCodigo, 1, 0, 1, 2);
    grade->addWidget(lblAviso, 2, 0, 1, 2);

    grade->addWidget(Escolha(painel, QStringLiteral("Preço:"), rbPrecoCompra, "rbPrecoCompra",
                             QStringLiteral("Preço de Compra"), rbPrecoVenda, "rbPrecoVenda",
                             QStringLiteral("Preço de Venda")),
                     3, 0);
    grade->addWidget(Escolha(painel, QStringLiteral("Ordem:"), rbOrdemCodigo, "rbOrdemCodigo", QStringLiteral("Código"),
                             rbOrdemDescricao, "rbOrdemDescricao", QStringLiteral("Descrição")),
                     3, 1);

    QStringList tipos;
    for (int i = 0; i < TTiposProduto::Count(); ++i) tipos << TTiposProduto::Descricao(i);
    auto* lblTipo = new QLabel(QStringLiteral("&Tipo:"), painel);
    clbTipo = CriarListaMarcavel(painel, "clbTipo", tipos);
    lblTipo->setBuddy(clbTipo);
    auto* lblSetor = new QLabel(QStringLiteral("&Setor"), painel);
    clbSetor = CriarListaMarcavel(painel, "clbSetor",
                             {QStringLiteral("01. Mercadoria para revenda"), QStringLiteral("02. Uso e consumo"),
                              QStringLiteral("03. Imobilizado"), QStringLiteral("04. Matéria Prima"),
                              QStringLiteral("08. Próprio na posse de terceiros"), QStringLiteral("09. Terceiros")});
    lblSetor->setBuddy(clbSetor);
    grade->addWidget(lblTipo, 4, 0);
    grade->addWidget(lblSetor, 4, 1);
    grade->addWidget(clbTipo, 5, 0);
    grade->addWidget(clbSetor, 5, 1);
    chkAFaturar = new QCheckBox(QStringLiteral("Incluir produtos a &faturar"), painel);
    chkAFaturar->setObjectName(QStringLiteral("chkAFaturar"));
    chkInativos = new QCheckBox(QStringLiteral("Incluir produtos i&nativos"), painel);
    chkInativos->setObjectName(QStringLiteral("chkInativos"));
    grade->addWidget(chkAFaturar, 6, 0);
    grade->addWidget(chkInativos, 6, 1);
    static_cast<QVBoxLayout*>(Corpo()->layout())->insertWidget(0, painel, 1);

    setTabOrder(edtInventario, spdPesquisar);
    Ligar(edtInventario, &TztCustomEdit::Exit, this, &TfrmDlgParamRelInventario::edtInventarioExit);
    Ligar(spdPesquisar, &QToolButton::clicked, this, &TfrmDlgParamRelInventario::Pesquisar);
    edtInventarioExit();
}

void TfrmDlgParamRelInventario::Executar() {
    TFormPtr<TfrmDlgParamRelInventario> f(TForm::Create<TfrmDlgParamRelInventario>());
    f->ShowModal();
}

void TfrmDlgParamRelInventario::FormKeyDown(Word& Key, TShiftState Shift) {
    if (Key == VK_F3 && Shift == 0 && ActiveControl() == edtInventario) {
        Key = 0;
        Pesquisar();
        return;
    }
    TfrmDlgParamRelMatricialBase::FormKeyDown(Key, Shift);
}

void TfrmDlgParamRelInventario::edtInventarioExit() {
    const int id = int(edtInventario->AsInteger());
    QString descricao = QStringLiteral("POSIÇÃO ATUAL DO ESTOQUE");
    if (id != 0 && !TRelInventarioMatricial::DescricaoInventario(id, descricao))
        descricao = QStringLiteral("INVENTARIO NÃO CADASTRADO");
    edtDescricao->SetText(descricao);
    for (QWidget* w : std::initializer_list<QWidget*>{chkAFaturar, chkInativos, clbTipo}) w->setEnabled(id == 0);
}

void TfrmDlgParamRelInventario::Pesquisar() {
    if (TfrmDlgPesquisaInventarios::PesquisarCodigo(*edtInventario)) edtInventarioExit();
}

void TfrmDlgParamRelInventario::GerarRelatorio(bool Imprimir) {
    TParamRelInventario p;
    p.InventarioId = int(edtInventario->AsInteger());
    p.PrecoVenda = !rbPrecoCompra->isChecked();
    p.OrdemDescricao = rbOrdemDescricao->isChecked();
    for (int i = 0; i < clbTipo->count(); ++i)
        if (clbTipo->item(i)->checkState() == Qt::Checked) p.Tipos << TTiposProduto::Codigo(i);
    p.IncluirAFaturar = chkAFaturar->isChecked();
    p.IncluirInativos = chkInativos->isChecked();
    EmitirTexto(TRelInventarioMatricial::Gerar(p, int(edtPag_Ini->AsInteger()), int(edtPag_Fin->AsInteger()),
                                               Imprimir),
                Imprimir);
}
