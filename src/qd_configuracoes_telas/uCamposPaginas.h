// Field helpers of the invoicing and sales settings pages: captioned rows,
// lists whose stored value is the item index plus an offset, the folder
// choice of the "..." buttons and edits that hold a secret.
#pragma once

#include <QString>
#include <QStringList>

class QComboBox;
class QGridLayout;
class QLabel;
class QWidget;
class TSpeedButton;
class TztEdit;

namespace uCamposPaginas {

// Caption (column 0), control (column 1) and, when given, its "..." button
// (column 2) on the next row of Grade. The caption is named "lbl" + the
// control's name without its three-letter prefix.
QLabel* Linha(QGridLayout& Grade, const QString& Rotulo, QWidget* Controle, QWidget* Botao = nullptr);
// A control spanning the next row.
void Linha(QGridLayout& Grade, QWidget* Controle);
// An integer edit of the page.
TztEdit* NovoNumero(QWidget* Pai, const QString& Nome);
TztEdit* NovoTexto(QWidget* Pai, const QString& Nome, int MaxLength = 0);
// A "..." button.
TSpeedButton* NovoBotao(QWidget* Pai, const QString& Nome, const QString& Texto = QStringLiteral("..."));

// The item whose index plus Deslocamento is Valor; none when no item is.
void SelecionarValor(QComboBox& Lista, int Valor, int Deslocamento);
// The index plus Deslocamento; no selection reads Deslocamento - 1.
int ValorSelecionado(const QComboBox& Lista, int Deslocamento);
// "Não imprimir", "Perguntar", "Imprimir diretamente", stored -1, 0 and 1.
QStringList ItensEscolhaImpressao();

// The folder dialog "Selecione a pasta" from Atual (the value stored now,
// not the edit's text); a chosen folder goes into Edit.
void EscolherPasta(TztEdit& Edit, const QString& Atual);
// Edit shows "*" for every character; the text shows only while the mouse
// button is held down on Olho.
void MascararSegredo(TztEdit& Edit, TSpeedButton& Olho);
// "007".
QString TresDigitos(qint64 Valor);

}  // namespace uCamposPaginas
