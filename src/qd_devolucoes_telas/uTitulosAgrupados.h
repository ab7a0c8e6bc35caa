// Unit uTitulosAgrupados: a grid's titles on two rows, the columns of one
// group under a caption of their own ("Quantidade" over "Vendida",
// "Devolvida", "Disponível", "Devolver"), as the return screens show them.
// A column outside any group takes both rows for its title.
#pragma once

#include <QHeaderView>
#include <QList>
#include <QString>

class TTitulosAgrupados : public QHeaderView {
    Q_OBJECT
public:
    explicit TTitulosAgrupados(QWidget* Pai);

    // The caption over each column, by its logical index; an empty caption
    // (or a column past the list) belongs to no group.
    void SetGrupos(const QList<QString>& Grupos);
    QString Grupo(int Coluna) const { return FGrupos.value(Coluna); }

    QSize sizeHint() const override;

protected:
    void paintSection(QPainter* Painter, const QRect& Retangulo, int Coluna) const override;

private:
    QList<QString> FGrupos;
};
