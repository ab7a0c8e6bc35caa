// Unit uAlterarNumeracao: what the counter-correction dialogs share. A
// counter set below the number last handed out makes the next documents
// take numbers already used, so the change is asked about twice and leaves
// a line in the system log; a negative counter is never stored.
#pragma once

#include <QObject>
#include <QString>

#include <functional>

class IConnectionSession;
class QHBoxLayout;
class QPushButton;
class TztEdit;
class TIBTransaction;
class TSequencias;

namespace AlterarNumeracao {

// Runs Passo on the counters in a session of its own on the shared
// connection (read committed, no wait), committed when Passo returns and
// rolled back when it raises.
void NaSessao(const std::function<void(TSequencias& Numeros, IConnectionSession& Sessao)>& Passo);

// Whether Novo may replace Atual in the counter named Contador: a negative
// Novo raises EValidationError; one below Atual asks the user (No gives
// false) and, accepted, is logged in Tr with both numbers.
bool ConferirNovoNumero(const QString& Contador, int Atual, int Novo, TIBTransaction& Tr);

// The number edit with its "-" and "+" buttons, also typed as keys in the
// edit: each steps the number by one, without bounds, shown with Digitos
// digits. Nothing is written.
class TPassosNumero : public QObject {
    Q_OBJECT
public:
    TPassosNumero(QWidget* Pai, const QString& NomeEdit, int Digitos);
    TztEdit* Edit{};
    QPushButton* btnSubtrair{};
    QPushButton* btnAdicionar{};
    QHBoxLayout* Linha{};
    void Mostrar(int Numero);
    void Somar(int Passo);

protected:
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;

private:
    int FDigitos;
};

}  // namespace AlterarNumeracao
