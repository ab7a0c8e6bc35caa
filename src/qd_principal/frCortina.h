// Unit frCortina: a side menu ("curtain") of the main window: pages of bold
// headings and links, each link bound to one of the action hub's actions.
#pragma once

#include <Forms.h>

#include <QList>
#include <QString>

class QFrame;
class QTabWidget;
class TAction;

class TfmeCortina : public TForm {
    Q_OBJECT
public:
    // Placed inside Owner (the main window), hidden until toggled.
    explicit TfmeCortina(QWidget* Owner = nullptr);

    void AdicionarPagina(const QString& Titulo);
    void AdicionarTitulo(const QString& Texto);
    // No link when Acao is null or not visible now: the link follows the
    // action's enabled and visible state only once it exists.
    void AdicionarAcao(const QString& Texto, TAction* Acao);
    void AdicionarAcaoPadrao(TAction* Acao);
    void AjustarAltura(int Altura);
    void MostrarPagina(int Indice);

    int AlturaAtual = 0;
    QList<int> AlturasPaginas;

    QTabWidget* PageControl{};

protected:
    // Closing a curtain only hides it.
    void FormClose(TCloseAction& Action) override;

private:
    QWidget* PaginaAtiva() const;
    void DefinirLarguraCliente(int Largura);
    QList<QFrame*> FReguas;  // the rules under the headings follow the width
};
