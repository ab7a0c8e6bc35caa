// Unit uCampoPesquisa: a code field of the report dialogs with its search
// button and the read-only name beside it. Leaving the code shows the name,
// or warns and puts the focus back; F3 in the code (no Shift, Ctrl or Alt)
// or the button runs the search, which fills code and name.
#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QEvent;
class QHBoxLayout;
class QWidget;
class TSpeedButton;
class TztEdit;

// F3 alone (no Shift, Ctrl or Alt) pressed on Campo: the key a code field's
// search answers to.
bool F3NoCampo(QObject* Objeto, const QObject* Campo, QEvent* Evento);

class TCampoPesquisa : public QObject {
    Q_OBJECT
public:
    // The name of Codigo (found), as the field shows it; Codigo may come
    // back as the code of what the text named (a product by its reference).
    using TNome = std::function<bool(QString& Codigo, QString& Nome)>;
    // The search: true with code and name of the row chosen.
    using TPesquisa = std::function<bool(QString& Codigo, QString& Nome)>;

    // Nome: the code edit's object name, its button and name edits take it
    // with "spd" and "Nome"; Digitos: the code's zero padding (0: as typed);
    // Aviso: the warning of a code that names nothing (none: the name is
    // cleared, nothing told); without BuscarNome
    // the field has no name and leaving it looks nothing up.
    TCampoPesquisa(QWidget* Pai, const QString& Nome, int Tamanho, int Digitos, const QString& Aviso, TNome BuscarNome,
                   TPesquisa Busca, const QString& DicaBotao);

    // Code, button and name on one line.
    QHBoxLayout* Linha() const { return FLinha; }
    QString Codigo() const;
    // The search asks the user's right to query program Chave first.
    void ExigirConsulta(const QString& Chave) { FDireito = Chave; }
    // The code left: its name, or the warning (false) with the name cleared.
    bool Validar();
    void Pesquisar();

    TztEdit* edtCodigo{};
    TSpeedButton* spdPesquisar{};
    TztEdit* edtNome{};

protected:
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;

private:
    int FDigitos;
    QString FAviso;
    QString FDireito;
    TNome FBuscarNome;
    TPesquisa FPesquisar;
    QHBoxLayout* FLinha{};
};
