#include "uFiltrosCompras.h"

#include <Guard.h>

#include <QCheckBox>
#include <QListWidget>
#include <QMenu>
#include <QVBoxLayout>

QListWidget* NovaListaMarcavel(QWidget* Pai, const char* Nome, const TItemMarcavel* Itens, int Quantos) {
    auto* lista = new QListWidget(Pai);
    lista->setObjectName(QString::fromLatin1(Nome));
    for (int i = 0; i < Quantos; ++i) {
        auto* item = new QListWidgetItem(QString::fromUtf8(Itens[i].Texto), lista);
        item->setData(Qt::UserRole, QString::fromLatin1(Itens[i].Letra));
        item->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
        item->setCheckState(Qt::Checked);
    }
    lista->setFixedHeight(lista->sizeHintForRow(0) * Quantos + 2 * lista->frameWidth() + 2);
    return lista;
}

QStringList LetrasMarcadas(const QListWidget& Lista) {
    QStringList letras;
    for (int i = 0; i < Lista.count(); ++i)
        if (Lista.item(i)->checkState() == Qt::Checked) letras << Lista.item(i)->data(Qt::UserRole).toString();
    return letras;
}

QString MarcasComoTexto(const QListWidget& Lista) {
    QString texto;
    for (int i = 0; i < Lista.count(); ++i) texto += Lista.item(i)->checkState() == Qt::Checked ? u'1' : u'0';
    return texto;
}

void MarcarPeloTexto(QListWidget& Lista, const QString& Texto) {
    for (int i = 0; i < Lista.count(); ++i)
        Lista.item(i)->setCheckState(i < Texto.size() && Texto[i] == u'1' ? Qt::Checked : Qt::Unchecked);
}

void MarcarTodos(QListWidget& Lista, bool Marcar) {
    for (int i = 0; i < Lista.count(); ++i) Lista.item(i)->setCheckState(Marcar ? Qt::Checked : Qt::Unchecked);
}

QListWidget* NovaColunaMarcavel(QBoxLayout& Linha, QCheckBox* Caixa, const char* Nome, const TItemMarcavel* Itens,
                                int Quantos, QMenu& Menu, std::function<void(QListWidget* Lista)> AoAbrir) {
    QListWidget* lista = NovaListaMarcavel(Caixa->parentWidget(), Nome, Itens, Quantos);
    const QString dica =
        QString::fromUtf8("Clique com o botão direito sob as caixas de seleção para marcar e/ou desmarcar todos");
    lista->setToolTip(dica);
    Caixa->setToolTip(dica);
    lista->setContextMenuPolicy(Qt::CustomContextMenu);
    Ligar(lista, &QWidget::customContextMenuRequested, &Menu, [lista, &Menu, AoAbrir](const QPoint& P) {
        if (AoAbrir) AoAbrir(lista);
        Menu.popup(lista->viewport()->mapToGlobal(P));
    });
    auto* coluna = new QVBoxLayout;
    coluna->addWidget(Caixa);
    coluna->addWidget(lista);
    coluna->addStretch();
    Linha.addLayout(coluna);
    return lista;
}
