// Unit ztDialogs: the program's small dialog routines — the four message
// boxes, the integer and decimal input boxes — and the password and about
// dialog components.
#pragma once

#include <QIcon>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class Currency;

// The message boxes go through MessageBox (MessageHook.h), so tests script them.
void MostrarErro(const QString& Mensagem);
void MostrarAviso(const QString& Mensagem);
// True exactly when the user chose Yes.
bool Confirmar(const QString& Mensagem, const QString& Titulo);
void MostrarInformacao(const QString& Mensagem);

// Input boxes built at run time and shown with ShowModal. On OK the edit's
// value is stored in Valor and the result is true; otherwise Valor is left
// as it was.
bool PedirInteiro(const QString& Titulo, const QString& Rotulo, int& Valor);
bool PedirValor(const QString& Titulo, const QString& Rotulo, double& Valor, int Decimais);
// An amount: what was typed is read as the decimal it shows, not through a double.
bool PedirValor(const QString& Titulo, const QString& Rotulo, Currency& Valor, int Decimais);
bool PedirTexto(const QString& Titulo, const QString& Rotulo, QString& Valor);

// isValid is false on entry; RetornoNomeUsuario is not used by the dialog.
using TztPasswordValidateEvent = std::function<void(QObject* Sender, const QString& NomeUsuario, const QString& Senha,
                                                    bool& isValid, QString& RetornoNomeUsuario)>;

// Asks for a user of a list and a password; its owner validates them.
class TztPasswordDialog : public QObject {
    Q_OBJECT
public:
    explicit TztPasswordDialog(QObject* Owner = nullptr);

    QStringList Usuarios() const { return FUsuarios; }
    void SetUsuarios(const QStringList& Valor) { FUsuarios = Valor; }
    TztPasswordValidateEvent OnValidate;

    // Shows TfrmSenha until OnValidate accepts (true) or the user gives up
    // (false); NomeUsuario gets the list's text in both cases.
    bool Executar(QString& NomeUsuario);

private:
    QStringList FUsuarios;
};

// The texts of the about box.
class TztAboutDialog : public QObject {
    Q_OBJECT
public:
    explicit TztAboutDialog(QObject* Owner = nullptr);

    QString ProductName() const { return FProductName; }
    void SetProductName(const QString& Valor) { FProductName = Valor; }
    // "%d.%d.%d.%d"; the executable's version from creation on.
    QString Version() const { return FVersion; }
    void SetVersion(const QString& Valor) { FVersion = Valor; }
    QString Copyright() const { return FCopyright; }
    void SetCopyright(const QString& Valor) { FCopyright = Valor; }
    QString Author() const { return FAuthor; }
    void SetAuthor(const QString& Valor) { FAuthor = Valor; }
    QIcon Icon() const { return FIcon; }
    void SetIcon(const QIcon& Valor) { FIcon = Valor; }

private:
    QString FProductName;
    QString FVersion;
    QString FCopyright;
    QString FAuthor;
    QIcon FIcon;
};
