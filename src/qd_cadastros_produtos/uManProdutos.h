// Unit uManProdutos: the bulk product editing behind its screen. The listed
// products are an in-memory copy (client dataset over a provider on a
// transaction of the screen's own); the cell rules run as values are set,
// the changes stay pending until one save writes them all in that
// transaction, with the fiscal checks, the history lines and the stock-count
// effects per row. The first row refused cancels the whole save and every
// change stays pending.
#pragma once

#include <DBClient.h>
#include <Provider.h>
#include <dmConnection.h>
#include <uAppCoreExcecoes.h>
#include <ztIBQuery.h>

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

// A save refused: the message says which product and which field.
class ESalvarManProdutos : public EAplicacaoLocalError {
public:
    ESalvarManProdutos() = default;
    ESalvarManProdutos(const QString& Msg, const QString& Produto, const QString& Campo)
        : EAplicacaoLocalError(Msg), FProduto(Produto), FCampo(Campo) {}
    QString ClassName() const override { return QStringLiteral("ESalvarManProdutos"); }
    QString Produto() const { return FProduto; }  // the product's code
    QString Campo() const { return FCampo; }      // field names, lower case, comma-separated

private:
    QString FProduto, FCampo;
};

class TManProdutos : public QObject {
    Q_OBJECT
public:
    // Sessao is the screen's transaction; null: a new session of the shared connection.
    explicit TManProdutos(IConnectionSessionPtr Sessao = {}, QObject* Owner = nullptr);
    ~TManProdutos() override;

    TztIBQuery qryDados;
    TDataSetProvider dspDados{qryDados};
    TClientDataSet cdsDados;

    IConnectionSession& Sessao() { return *FSessao; }

    // Every product when Where is empty, else those it selects (over "produtos p").
    void Pesquisar(const QString& Where);
    bool AlteracoesPendentes() const;

    // Set while one value goes into every row: the look-ups and code lists
    // were checked on the row it came from, only the character tests run.
    bool EmLote() const { return FEmLote; }

    // The description column that goes with a code column ("" for none).
    static QString CampoDescricao(const QString& Campo);
    // The code columns whose copy asks for care (a plain substring test, so
    // the free-text brand "marca" asks too).
    static bool CopiaPedeAtencao(const QString& Campo);

    // Campo := Valor in every row (its description Descricao along when not
    // empty), rows that already hold it left alone. A rule that refuses a row
    // stops there: the rows before keep their change, pending.
    void AlterarTodos(const QString& Campo, const QVariant& Valor, const QVariant& Descricao = {});
    // The current row's value of Campo (and its description) into every row.
    void CopiarParaTodos(const QString& Campo);
    // A flag column "T" (Marcar) or "F" in every row; nothing without rows.
    void MarcarTodos(const QString& Campo, bool Marcar);
    void DesfazerTudo();
    void DesfazerLinhas(const QList<TBookmark>& Linhas);
    void DesfazerAtual();

    // Writes every pending change in one transaction; ESalvarManProdutos
    // (everything rolled back, every change still pending) at the first row
    // refused.
    void Salvar();

    // The column views of the screen: their captions and field lists.
    static QStringList Visoes();
    // Whether the column of Campo shows in view Visao (0 "(Todos)" shows all).
    static bool ColunaNaVisao(int Visao, const QString& Campo);

    // The bulk change's progress: row (from 1) of Total; Fim after the last or an error.
    std::function<void(int Linha, int Total)> OnProgresso;
    std::function<void()> OnFimProgresso;

private:
    void cdsDadosAfterOpen();
    void ValidarCampo(TField& Campo);
    void ValidarTexto(TField& Campo, const QString& Texto);
    void CampoAlterado(TField& Campo);
    void ChecarLinha(TDeltaDataSet& Delta);
    void DepoisDaLinha(TDeltaDataSet& Delta);
    void GravarHistorico(TDeltaDataSet& Delta);
    [[noreturn]] void Recusar(const QString& Campo, const QString& Mensagem);

    IConnectionSessionPtr FSessao;
    bool FEmLote = false;
    // The row being written and the field it was refused on, for the message.
    QString FProdutoEmCurso, FDescricaoEmCurso, FCampoRecusado, FCamposAlterados;
    QString FErroAplicacao;
    bool FHouveErro = false;
};
