// Unit frFiltrosNCM: the filter page of the NCM table screen. Each filter
// shows its operator and values only while its box is ticked; choosing an
// operator or a code ticks it. "Entre" shows the second value behind "E".
#pragma once

#include <dmManTabelaNCM.h>

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

class TfmeFiltrosNCM : public QWidget {
    Q_OBJECT
public:
    // The situation look-ups list the codes the screen accepts, each with its
    // description.
    using TSituacoes = QList<QPair<QString, QString>>;
    TfmeFiltrosNCM(QWidget* Parent, const TSituacoes& Saida, const TSituacoes& Entrada);

    // The filters as they stand; a number typed with "," or "." both read.
    TFiltrosNCM Filtros() const;

    struct TLinha {
        QCheckBox* Ativo{};
        QComboBox* Operador{};
        QComboBox* Codigo{};  // the situations
        QLineEdit* Valor{};   // the others
        QLabel* E{};
        QLineEdit* Valor2{};
    };
    QRadioButton *rbCodigo{}, *rbDescricao{}, *rbCEST{};
    QLineEdit* edtTexto{};
    TLinha CSTPisEntrada, CSTPisSaida, CSTCofinsEntrada, CSTCofinsSaida, NatReceitaPis, NatReceitaCofins, PercPis,
        PercCofins, PercFCP, PercMVA, PercIPI;
    QCheckBox* chkCEST{};
    QComboBox* cbbCEST{};
    QCheckBox* chkStatus{};
    QComboBox* cbbStatus{};
    QCheckBox* chkApenasLigados{};

private:
    void Mostrar(TLinha& Linha);
};
