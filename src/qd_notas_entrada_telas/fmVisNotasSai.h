// Unit fmVisNotasSai: "Visualização de Notas de Saída", the viewer of a
// stored outbound note other than a consumer receipt: the note read-only, its
// correction-letter events, the DANFE and event printing, the
// correction-letter manager, packing slips and, for a packing slip, a change
// of its number.
#pragma once

#include "fmCustomVisNotas.h"

#include <DateUtils.h>

#include <functional>

class QMenu;
class QToolButton;
class QWidget;

class TfrmVisNotasSai : public TfrmCustomVisNotas {
    Q_OBJECT
public:
    explicit TfrmVisNotasSai(QWidget* Owner = nullptr);
    ~TfrmVisNotasSai() override;

    QString GetSQLTiposNota() override;

    // What "CC-e" does for a note: open the manager at once, or ask first
    // because the document takes no correction letter or because its 720
    // hours are over.
    enum TAcessoCartaCorrecao { acAbrir, acPerguntarNaoPermite, acPerguntarPrazo };
    static TAcessoCartaCorrecao AcessoCartaCorrecao(const QString& Modelo, const QString& Emitida,
                                                    const QString& Status, TDateTime DataVenda, TDateTime Agora);

    void actCartaCorrecaoExecute();
    void actAlterarNumDocExecute();
    void actImprimirExecute();
    void actImprimirEventoExecute();

    // The correction-letter manager (qd_fiscal's TfrmCartaCorrecao) by access key, set at
    // start-up; unset: "Disponível em uma próxima versão".
    static std::function<void(const QString& ChaveAcesso)> GerenciarCartaCorrecao;

    TClientDataSet cdsEventos;
    TDataSource DSEventos;
    TAction* actCartaCorrecao{};
    TAction* actImprimir{};
    TAction* actImprimirEvento{};
    TAction* actAlterarNumDoc{};
    QWidget* tbsCCe{};
    TDBGrid* dbgEventos{};
    QToolButton* btnImprimirEvento{};
    QToolButton* btnGerenciarEventos{};
    QToolButton* tbCartaCorrecao{};
    QToolButton* tbImprimir{};
    QToolButton* tbImprimirRomaneio{};
    QMenu* popRomaneio{};

protected:
    void cdsDadosAfterOpen() override;
    void ProtegerDados() override;
    QString SQLTitulosExclusao() const override;
    QString TextoExclusao() const override;
    QString TextoExclusaoTitulo() const override;
    ExclusaoNotaLancada::TTitulosNota TitulosExcluidos() const override;
    QString ParametroTitulos() const override { return QStringLiteral("venda_id"); }

private:
    void CriarComponentes();
    void CarregarEventos();
};
