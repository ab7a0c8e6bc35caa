#include "uFiltrosCompras.h"

#include <QListWidget>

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

QStringList LetrasDoFiltro(const QVariant& Lista) {
    if (Lista.isNull() || !Lista.isValid()) return {};
    return Lista.toStringList();
}
