// Unit fmEngenhariaProcessos: "Engenharia de processos de Produção/Montagem":
// a production line with its minimum production, its processes and the
// stages of each process (resource and time per unit), saved as one whole in
// one transaction, and drawn as a tree. Rights of "ENG_PROCESSOS".
#pragma once

#include <dmProcessosProducao.h>
#include <fmToolBarForm.h>

class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class TztEdit;

class TfrmEngenhariaProcessos : public TfrmCustomMDI {
    Q_OBJECT
public:
    explicit TfrmEngenhariaProcessos(QWidget* Owner = nullptr);

    void edtCodigoExit();
    void btnFindLinhaClick();
    void Incluir();
    void Salvar();
    void Excluir();
    void Cancelar();
    // Rows of the grids; a stage needs a process to belong to.
    void IncluirProcesso();
    void ExcluirProcesso();
    void IncluirEtapa();
    void ExcluirEtapa();
    // F3 on the stage's resource: the resource search.
    void PesquisarRecursoEtapa();
    void ValidarDados();
    void btnArvoreClick();
    void MontarArvore();
    void AdicionarProcessos(QTreeWidgetItem* No, int LinhaId);
    void btnExpadirArvoreClick();
    void FormKeyDown(Word& Key, TShiftState Shift) override;

    bool Editando() const { return FEstado != TEstado::Navegando; }
    const TLinhaProducao& Linha() const { return FLinha; }

    TztEdit* edtCodigo{};
    QToolButton* btnFindLinha{};
    TztEdit* dbedtDescricao{};
    TztEdit* dbedtProducaoMin{};
    QPlainTextEdit* mmoExplicacao{};
    QTabWidget* pgcPaginas{};
    QTableWidget* dbgProcessos{};
    QTableWidget* dbgEtapas{};
    QPushButton* btnArvore{};
    QPushButton* btnExpadirArvore{};
    QTreeWidget* tvProcessos{};

protected:
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;

private:
    enum class TEstado { Navegando, Inserindo, Editando };
    void Mostrar();
    void MostrarEtapas();
    void ProcessoAlterado(int Linha, int Coluna);
    void EtapaAlterada(int Linha, int Coluna);
    void Editar();
    TProcessoProducao* ProcessoAtual();

    TLinhaProducao FLinha;
    TEstado FEstado = TEstado::Navegando;
    bool FMostrando = false;
};
