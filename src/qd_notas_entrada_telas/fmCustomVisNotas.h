// Unit fmCustomVisNotas: what the three viewers of a stored note share. A
// viewer is an entry form that loads one note by its id and is otherwise
// read-only: no new note is appended, the header search looks the note up
// by id, the sector list has no upper limit, the note's own species, model,
// status and direction answer the form's questions, and a banner
// "Visualização" sits above the toolbar. The inbound and outbound viewers log
// a deletion and remove the note's titles with it.
#pragma once

#include "fmCustomLanNotaFiscal.h"

#include <uCancelamentoNotaLancada.h>

#include <QString>
#include <QVariant>

#include <functional>

class QLabel;

class TfrmCustomVisNotas : public TfrmCustomLanNotaFiscal {
    Q_OBJECT
public:
    ~TfrmCustomVisNotas() override;

    // The stored note NotaId on the screen with its items, payments, titles
    // and references; "Documento não encontrado" when there is none.
    void AbrirNota(int NotaId);
    // The cancellation of a stored note ("Cancelar NF" of the entry base), run
    // even where the viewer hides its button.
    void ExecutarCancelamento();
    int NotaId() const { return FNotaId; }
    // TRomaneioNota.ImprimirRomaneio of the note in that layout.
    void ImprimirRomaneio(int Layout);

    // The packing slip (the delivery screens') by note id and layout, set at
    // start-up; unset: "Disponível em uma próxima versão".
    static std::function<void(int NotaId, int Layout)> ImprimirRomaneioNota;

    // ---- the entry base's operations that a viewer answers itself ----------
    bool ExisteNota(const QVariant&, const QString&, const QString&, const QString&) override { return false; }
    bool CarregarNota(const QVariant&) override { return false; }
    QVariant GetCodParticipante() override;
    void PesquisarPedido() override {}
    void PesquisarOrcamento() override {}
    void PesquisarParticipante() override {}
    void HabilitarParticipante(bool) override {}
    void AtualizarDadosParticipante(const QVariant&) override {}
    // A viewer saves no note of its own (its own save is the inbound
    // viewer's item exchange).
    std::unique_ptr<TGravacaoNotaLancada> CriarGravacao() override { return nullptr; }
    QString GetEspecie() override;
    QString GetModelo() override;
    QString GetStatusInicial() override;
    QString GetTipo() override;
    void AbrirDados() override {}
    void NovoLancamento() override {}
    QString MontarFiltroNota() override;
    void CarregarSetores() override;

    // ---- deletion of a cancelled note --------------------------------------
    // The log line of the deleted note, from the participant, number and
    // accounting-value boxes.
    void RegistrarExclusao() override;
    // A log line per title of the note, before anything is deleted; then the
    // titles themselves. Both on the form's transaction.
    void RegistrarExclusaoTitulos(int NotaId) override;
    void ExcluirTitulos(int NotaId) override;

    QLabel* shpGeral{};

protected:
    // Direcao: "E" or "S", what the form is before a note is loaded.
    TfrmCustomVisNotas(QWidget* Owner, const QString& Direcao);
    void FormCreate() override;
    // After the note is on the screen (the header's after-open step).
    virtual void cdsDadosAfterOpen();
    // The datasets a viewer keeps read-only once the note is loaded, and
    // every box bound to them.
    virtual void ProtegerDados();
    // The toolbar's "E&xcluir" and "Cancelar NF" shown or hidden.
    void MostrarExcluirECancelar(bool Mostrar);
    // The titles page of an outbound note: receivables, with the cheque columns.
    void MostrarTitulosAReceber();
    // A text column of the loaded header.
    QString Cabecalho(const char* Campo);
    // The boxes' texts as the screen shows them.
    static QString TextoDe(QWidget* Caixa);
    // The deletion's texts of the direction: the titles' query and its
    // parameter, the log lines, and the titles removed. Empty and Nenhum
    // (the coupon viewer, which deletes nothing): no line and no removal.
    virtual QString SQLTitulosExclusao() const { return {}; }
    virtual QString ParametroTitulos() const { return {}; }
    virtual QString TextoExclusao() const { return {}; }
    virtual QString TextoExclusaoTitulo() const { return {}; }
    virtual ExclusaoNotaLancada::TTitulosNota TitulosExcluidos() const {
        return ExclusaoNotaLancada::TTitulosNota::Nenhum;
    }

private:
    QString FDirecao;
    int FNotaId = 0;
};
