#include "fmDlgParamRelInventarioQuantitativo.h"

#include "fmDlgParamRelInventario.h"

#include <Forms.h>
#include <Guard.h>
#include <ztButton.h>

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QVBoxLayout>

namespace fmDlgParamRelInventarioQuantitativo_impl {

const struct {
    const char* Texto;
    const char* Codigo;
} Tipos[] = {{"Mercadoria", "1"},
             {"Consumo", "4"},
             {"Imobilizado", "5"},
             {"Outros", "6"},
             {"Mercadoria c/ incidência de IPI", "7"},
             {"Mercadoria de Informática", "8"},
             {"Semi-acabado", "S"},
             {"Produto Acabado", "A"},
             {"Matéria-Prima", "P"}};

QCheckBox* Marca(QWidget* Pai, const char* Nome, const QString& Texto) {
    auto* c = new QCheckBox(Texto, Pai);
    c->setObjectName(QString::fromLatin1(Nome));
    return c;
}

// A text typed in upper case, enabled only while its box is ticked.
QLineEdit* TextoMaiusculo(QWidget* Pai, const char* Nome, QCheckBox* Caixa) {
    auto* e = new QLineEdit(Pai);
    e->setObjectName(QString::fromLatin1(Nome));
    e->setEnabled(false);
    Ligar(e, &QLineEdit::textEdited, e, [e](const QString& Texto) {
        if (Texto != Texto.toUpper()) e->setText(Texto.toUpper());
    });
    Ligar(Caixa, &QCheckBox::toggled, e, [e](bool Ligado) { e->setEnabled(Ligado); });
    return e;
}

}  // namespace fmDlgParamRelInventarioQuantitativo_impl

using namespace fmDlgParamRelInventarioQuantitativo_impl;

TfrmDlgParamRelInventarioQuantitativo::TfrmDlgParamRelInventarioQuantitativo(QWidget* Owner)
    : TfrmDlgOkCancelHelpApp(Owner) {
    CriarComponentes();
}

void TfrmDlgParamRelInventarioQuantitativo::CriarComponentes() {
    setObjectName(QStringLiteral("frmDlgParamRelInventarioQuantitativo"));
    SetCaption(QStringLiteral("Listagem do Inventário Quantitativo"));
    SetClientSize(620, 600);
    btnAjuda->hide();
    auto* grade = new QGridLayout(Corpo());
    grade->setContentsMargins(8, 6, 8, 4);

    auto* grpOrdem = new QGroupBox(QStringLiteral("Ordem:"), Corpo());
    auto* ordem = new QHBoxLayout(grpOrdem);
    const char* const nomes[] = {"rbCodigo", "rbDescricao", "rbReferencia", "rbLocalizacao"};
    const QStringList textos = {QStringLiteral("Código"), QStringLiteral("Descrição"), QStringLiteral("Referencia"),
                                QStringLiteral("Localização")};
    for (int i = 0; i < textos.size(); ++i) {
        auto* r = new QRadioButton(textos[i], grpOrdem);
        r->setObjectName(QString::fromLatin1(nomes[i]));
        ordem->addWidget(r);
        rgOrdem << r;
    }
    rgOrdem[TqrListagemInventarioQuantitativo::oDescricao]->setChecked(true);
    grade->addWidget(grpOrdem, 0, 0, 1, 2);

    auto* grpTipo = new QGroupBox(QStringLiteral("Tipo:"), Corpo());
    auto* tipo = new QVBoxLayout(grpTipo);
    QStringList tipos;
    for (const auto& t : Tipos) tipos << QString::fromUtf8(t.Texto);
    clbTipo = CriarListaMarcavel(grpTipo, "clbTipo", tipos);
    // Two columns, as the old check list had them.
    clbTipo->setFlow(QListView::TopToBottom);
    clbTipo->setWrapping(true);
    clbTipo->setResizeMode(QListView::Adjust);
    clbTipo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    clbTipo->setFixedHeight(5 * 20 + 10);
    clbTipo->setGridSize(QSize(280, 20));
    tipo->addWidget(clbTipo);
    grade->addWidget(grpTipo, 1, 0, 1, 2);

    chkAFaturar = Marca(Corpo(), "chkAFaturar", QStringLiteral("Incluir produtos a faturar"));
    chkInativos = Marca(Corpo(), "chkInativos", QStringLiteral("Incluir produtos inativos"));
    chkLocal = Marca(Corpo(), "chkLocal", QStringLiteral("Local:"));
    edtLocal = TextoMaiusculo(Corpo(), "edtLocal", chkLocal);
    chkDescricao = Marca(Corpo(), "chkDescricao", QStringLiteral("Descrição:"));
    edtDescricao = TextoMaiusculo(Corpo(), "edtDescricao", chkDescricao);
    chkApenasEstoque = Marca(Corpo(), "chkApenasEstoque", QStringLiteral("Apenas itens que constam no estoque"));
    chkApenasReservas = Marca(Corpo(), "chkApenasReservas", QStringLiteral("Apenas itens com Reservas de estoque"));
    chkDetalhesReservas =
        Marca(Corpo(), "chkDetalhesReservas", QStringLiteral("Exibir detalhes das reservas de estoque"));
    grade->addWidget(chkAFaturar, 2, 0);
    grade->addWidget(chkInativos, 2, 1);
    grade->addWidget(chkLocal, 3, 0);
    grade->addWidget(edtLocal, 3, 1);
    grade->addWidget(chkDescricao, 4, 0);
    grade->addWidget(edtDescricao, 4, 1);
    grade->addWidget(chkApenasEstoque, 5, 0, 1, 2);
    grade->addWidget(chkApenasReservas, 6, 0, 1, 2);
    grade->addWidget(chkDetalhesReservas, 7, 0, 1, 2);

    chkAgrupar = Marca(Corpo(), "chkAgrupar",
                       QStringLiteral("Agrupar por Grupo de Produtos (Você pode escolher grupos p/ filtrar. "
                                      "Padrão = Todos)"));
    clbGrupos = CriarListaMarcavel(Corpo(), "clbGrupos", TqrListagemInventarioQuantitativo::ListarGrupos());
    clbGrupos->setEnabled(false);
    clbGrupos->setFont(QFont(QStringLiteral("Courier New"), 9));
    Ligar(chkAgrupar, &QCheckBox::toggled, clbGrupos, [this](bool Ligado) { clbGrupos->setEnabled(Ligado); });
    grade->addWidget(chkAgrupar, 8, 0, 1, 2);
    grade->addWidget(clbGrupos, 9, 0, 1, 2);
    grade->setRowStretch(9, 1);
    grade->setColumnStretch(1, 1);

    btnOk->SetModalResult(mrNone);
    Ligar(btnOk, &QPushButton::clicked, this, &TfrmDlgParamRelInventarioQuantitativo::btnOkClick);
}

void TfrmDlgParamRelInventarioQuantitativo::Executar() {
    TFormPtr<TfrmDlgParamRelInventarioQuantitativo> f(TForm::Create<TfrmDlgParamRelInventarioQuantitativo>());
    f->ShowModal();
}

TqrListagemInventarioQuantitativo::TParametros TfrmDlgParamRelInventarioQuantitativo::Parametros() const {
    TqrListagemInventarioQuantitativo::TParametros p;
    for (int i = 0; i < clbTipo->count(); ++i)
        if (clbTipo->item(i)->checkState() == Qt::Checked) p.Tipos << QString::fromLatin1(Tipos[i].Codigo);
    if (chkLocal->isChecked()) p.Local = edtLocal->text().trimmed();
    for (int i = 0; i < clbGrupos->count(); ++i)
        if (clbGrupos->item(i)->checkState() == Qt::Checked) p.Grupos << clbGrupos->item(i)->text().left(3).toInt();
    p.ExibirDetalhesReservas = chkDetalhesReservas->isChecked();
    p.Agrupar = chkAgrupar->isChecked();
    p.ApenasComReservas = chkApenasReservas->isChecked();
    p.ApenasComEstoque = chkApenasEstoque->isChecked();
    p.IncluirInativos = chkInativos->isChecked();
    p.IncluirAFaturar = chkAFaturar->isChecked();
    for (int i = 0; i < rgOrdem.size(); ++i)
        if (rgOrdem[i]->isChecked()) p.Ordem = i;
    if (chkDescricao->isChecked()) p.Descricao = edtDescricao->text().trimmed();
    return p;
}

void TfrmDlgParamRelInventarioQuantitativo::btnOkClick() {
    TCursorGuard ampulheta;
    TqrListagemInventarioQuantitativo::Imprimir(Parametros());
}
