// Unit fmWizard: the base of the program's step-by-step assistants. The pages
// of PageControl1 are the steps (tabs never shown); "< Voltar", "Avançar >"
// (or "Concluir" on the final step) and "Cancelar" move through them.
#pragma once

#include <fmDlgGeneric.h>

#include <functional>

class QFrame;
class QTabWidget;
class TztButton;

class TfrmWizard : public TfrmDlgGeneric {
    Q_OBJECT
public:
    // Asked before every page change; NovaPagina arrives as the neighbour
    // and may be changed to jump elsewhere.
    using TMudarPaginaEvent = std::function<void(bool Avancando, int PaginaAtual, int& NovaPagina)>;

    explicit TfrmWizard(QWidget* Owner = nullptr);

    TMudarPaginaEvent OnMudarPagina;

    virtual void Avancar();
    virtual void Voltar();
    virtual void Cancelar();
    // The finished wizard's work; nothing in the base.
    virtual void AoConcluir() {}
    virtual void Concluir();
    virtual bool EhUltimaPagina() const;

    // Button 0 is "< Voltar", 1 "Avançar >".
    void DesabilitarBotao(int Indice);
    void HabilitarBotao(int Indice);
    void EsconderBotao(int Indice);
    void MostrarBotao(int Indice);
    void AtualizarBotoes();

    void btnAvancarClick();
    void FormShow() override;

protected:
    QTabWidget* PageControl1{};
    QFrame* Panel1{};
    TztButton* btnVoltar{};
    TztButton* btnAvancar{};
    TztButton* btnCancelar{};

private:
    void CriarComponentes();
    TztButton* Botao(int Indice) const;
    void IrPara(bool Avancando, int Alvo);
};
