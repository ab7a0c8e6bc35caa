// Unit fmDlgPesquisaPessoa: the base of the searches over people and
// companies, by code or name, with the chosen row's code and name shown
// under the field list.
#pragma once

#include "fmDlgPesquisa.h"

#include <uAppCore.h>

#include <functional>
#include <memory>
#include <span>

class ICriteria;
class QGridLayout;
class TDBEdit;

// A kind of registry row (its code) and the search option that lists it.
struct TTipoCadastroPesquisa {
    const char* Codigo;
    const char* Opcao;
};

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
    // The search by code (ColunaCodigo), by name (typed in any case) or, as
    // the third field, by nickname (as typed): the condition of the field
    // chosen and its order. False, with nothing set, for another field.
    bool RestringirPorCodigoNomeApelido(const QString& ColunaCodigo);
    // Criteria's last conditions, then the query's: the kinds of ColunaTipo
    // whose option is on (all or none on: every kind), and active rows only
    // unless OpcaoInativos is on.
    void FiltrarTiposEInativos(const std::shared_ptr<ICriteria>& Criteria, const IConfiguration& Opcoes,
                               std::span<const TTipoCadastroPesquisa> Tipos, const QString& ColunaTipo,
                               const QString& OpcaoInativos);
    // A read-only data edit on the current row, not in the tab order.
    TDBEdit* NovoDetalhe(const char* Nome, const QString& Campo);
    // The grid of the detail area, for descendants that add to it.
    QGridLayout* GradeDetalhes() const { return FGrade; }

private:
    QGridLayout* FGrade{};
};
