// Unit fmDlgPesquisaPessoa: the base of the searches over people and
// companies, by code or name, with the chosen row's code and name shown
// under the field list.
#pragma once

#include "fmDlgPesquisa.h"

#include <functional>

class QGridLayout;
class TDBEdit;

class TfrmDlgPesquisaPessoa : public TfrmDlgPesquisa {
    Q_OBJECT
public:
    explicit TfrmDlgPesquisaPessoa(QWidget* Owner = nullptr);

    enum { CampoPorCodigo = 0, CampoPorNome = 1 };

    QLabel* lblCodigo{};
    TDBEdit* edtCodigo{};
    QLabel* lblNome{};
    TDBEdit* edtNome{};

protected:
    void FormCreate() override;
    // The code field with an empty text: a warning and no search.
    void ValidarPesquisa() override;
    // With the code field, digits and control characters only; Key set to a
    // null character discards the key (with a beep).
    virtual void edtWhatKeyPress(QChar& Key);
    bool eventFilter(QObject* Watched, QEvent* Event) override;

    // The search text for the field chosen: by code, up to ten digits; by
    // name, any text of up to MaxNome characters.
    void LimitarTexto(int MaxNome);
    // With a search text typed, Condicao joins the query's conditions and
    // Valor (built from the text only then) binds its parameter.
    void RestringirSeDigitado(const QString& Parametro, const std::function<QVariant(const QString&)>& Valor,
                              const QString& Condicao);
    // A read-only data edit on the current row, not in the tab order.
    TDBEdit* NovoDetalhe(const char* Nome, const QString& Campo);
    // The grid of the detail area, for descendants that add to it.
    QGridLayout* GradeDetalhes() const { return FGrade; }

private:
    QGridLayout* FGrade{};
};
