// Doubles for screen tests: scripted message boxes, a scripted modal runner
// and the window activation that key tests need.
#pragma once

#include <MessageHook.h>
#include <Servicos.h>

#include <QList>
#include <QString>

#include <deque>
#include <functional>
#include <ostream>

class QWidget;
class TForm;

namespace QdTeste {

// One message box as it was asked.
struct TCaixa {
    QString Texto;
    QString Titulo;
    int Flags = MB_OK;
    bool operator==(const TCaixa&) const = default;
};
void PrintTo(const TCaixa& Caixa, std::ostream* Os);

// Installed as the MessageBox hook while it lives (the previous hook comes
// back afterwards). Records every box; a question (Yes/No, OK/Cancel …) takes
// the next queued answer, and one asked with nothing queued fails the test
// and gets RespostaSemEscolha. Boxes with only OK never consume answers. An
// answer still queued at the end fails the test: the question never came.
class TCaixasRoteirizadas {
public:
    TCaixasRoteirizadas();
    ~TCaixasRoteirizadas();
    TCaixasRoteirizadas(const TCaixasRoteirizadas&) = delete;
    TCaixasRoteirizadas& operator=(const TCaixasRoteirizadas&) = delete;

    // Queues the answer (IDYES, IDNO, IDOK, IDCANCEL) of the next question.
    TCaixasRoteirizadas& Responder(int Resposta);
    const QList<TCaixa>& Caixas() const { return FCaixas; }
    // The last box shown (empty when none was).
    TCaixa Ultima() const;
    void Limpar() { FCaixas.clear(); }

private:
    int Mostrar(const QString& Texto, const QString& Titulo, int Flags);
    TMessageBoxHook FAnterior;
    QList<TCaixa> FCaixas;
    std::deque<int> FRespostas;
};

// Installed as the modal runner while it lives. Each ShowModal takes the
// next queued script, which gets the live form (shown and active) and returns
// its modal result; a modal form with no script queued fails the test and
// gets mrCancel, as does a script left unused at the end.
class TModalRoteirizado : public IModalRunner {
public:
    using TRoteiro = std::function<int(TForm& Form)>;
    TModalRoteirizado();
    ~TModalRoteirizado() override;
    TModalRoteirizado(const TModalRoteirizado&) = delete;
    TModalRoteirizado& operator=(const TModalRoteirizado&) = delete;

    TModalRoteirizado& Esperar(TRoteiro Roteiro);
    int Executados() const { return FExecutados; }
    int Executar(TForm& Form) override;

private:
    IModalRunner* FAnterior = nullptr;
    std::deque<TRoteiro> FRoteiros;
    int FExecutados = 0;
};

// Installed as the desktop's opener while it lives: records every file or
// address it is asked to open and answers Abre (whether a program took it).
class TShellRoteirizado : public IShell {
public:
    explicit TShellRoteirizado(bool Abre = true) : FAbre(Abre) { FAnterior = TServicos::SetShell(this); }
    ~TShellRoteirizado() override { TServicos::SetShell(FAnterior); }
    TShellRoteirizado(const TShellRoteirizado&) = delete;
    TShellRoteirizado& operator=(const TShellRoteirizado&) = delete;
    bool Abrir(const QString& ArquivoOuEndereco) override {
        Abertos << ArquivoOuEndereco;
        return FAbre;
    }
    QStringList Abertos;

private:
    bool FAbre;
    IShell* FAnterior = nullptr;
};

// Shows W and makes it the active window (keys go to its focus widget).
bool Ativar(QWidget* W);

// Deletes the top-level windows whose object name starts with Prefixo. A
// window may own other top-level windows (its dialogs), which go with it: the
// list is guarded, so none of them is touched once deleted.
void ApagarJanelas(const QString& Prefixo);

}  // namespace QdTeste
