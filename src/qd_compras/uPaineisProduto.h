// Unit uPaineisProduto: the side panels the purchasing lists show beside the
// current row, "Produtos Semelhantes" and "Média de Vendas", read on worker
// threads so that moving through a list never waits on the database. The
// request query and both tools (suggestion and minimum stock) use it.
#pragma once

#include <DBClient.h>
#include <uTasks.h>

#include <QObject>
#include <QString>
#include <QTimer>
#include <QVariant>

#include <functional>

namespace uPaineisProduto {

// The suggestion tool's similar products come from a read-only session, with
// a wider brand and the days a deactivated product may still be sold.
enum class TVarianteSemelhantes { Padrao, Sugestao };

// The empty panels' fields, the tasks' too.
void CriarCamposSemelhantes(TClientDataSet& Dados, TVarianteSemelhantes Variante = TVarianteSemelhantes::Padrao);
void CriarCamposMedias(TClientDataSet& Dados);

// True unless the company's personalisation sees every similar product,
// price list or not.
bool ApenasListaPrecos();

// The current product's similar products, read with the product object's
// loader on an attachment of its own; Result() is the packet of a dataset
// made by CriarCamposSemelhantes. Linha and Geracao say which row of which
// panel state started it, so a late answer can be told apart.
class TConsultarSemelhantesTask : public TCustomTask {
public:
    // On the user-interface thread: copies the shared connection's login.
    TConsultarSemelhantesTask(const QString& CodEmpresa, const QString& CodProduto, bool ApenasListaPrecos,
                              TVarianteSemelhantes Variante = TVarianteSemelhantes::Padrao);
    void Execute() override;
    QVariant Linha;
    int Geracao = 0;

private:
    QString FEmpresa, FProduto;
    bool FApenasListaPrecos;
    TVarianteSemelhantes FVariante;
    QString FBanco, FUsuario, FSenha;  // never logged
};

// The product's four months of sales and their average (one row, zeros for a
// product never sold) with the unit given; Result() is the packet of a
// dataset made by CriarCamposMedias.
class TConsultarMediaVendasTask : public TCustomTask {
public:
    TConsultarMediaVendasTask(const QString& CodEmpresa, const QString& CodProduto, const QString& Unidade);
    void Execute() override;
    QVariant Linha;
    int Geracao = 0;

private:
    QString FEmpresa, FProduto, FUnidade;
    QString FBanco, FUsuario, FSenha;
};

// One list's two panels. Before the list's row changes both timers stop and
// the panels are emptied; 1000 ms after the last change each timer starts
// its look-up for the row's product. An answer is shown only while its list
// is still on the row, and in the state, it was started for; one that ends
// after this object is gone reaches nobody.
class TPaineisProduto : public QObject {
    Q_OBJECT
public:
    struct TCampos {
        const char* Linha;    // what tells the list's rows apart
        const char* Produto;
        const char* Unidade;
    };
    // Either panel may be null. Takes the list's scroll events, calling
    // whatever handlers they already had first, and gives them back when
    // destroyed: Lista and the panels must outlive it.
    TPaineisProduto(TClientDataSet& Lista, TCampos Campos, TClientDataSet* Semelhantes,
                    TClientDataSet* Medias, TVarianteSemelhantes Variante = TVarianteSemelhantes::Padrao);
    ~TPaineisProduto() override;

    // While true the timers stay off and the similar products are kept (the
    // suggestion tool while it writes requests).
    std::function<bool()> Suspenso;

    void AntesDeMudarLinha();
    void LinhaMudou();
    // Whatever is running is of an earlier state; both panels empty.
    void Descartar();
    void Parar();

    void SemelhantesConcluida(TCustomTask& Tarefa);
    void MediasConcluida(TCustomTask& Tarefa);
    QVariant LinhaAtual() const;
    int Geracao() const { return FGeracao; }

    QTimer tmrSemelhantes;
    QTimer tmrMedias;
    // Look-ups started since the panels were made (what tests count).
    int SemelhantesIniciadas = 0;
    int MediasIniciadas = 0;

private:
    bool TemLinhas() const;
    QString ProdutoAtual() const;
    void tmrSemelhantesTimer();
    void tmrMediasTimer();

    TClientDataSet& FLista;
    TCampos FCampos;
    TClientDataSet* FSemelhantes;
    TClientDataSet* FMedias;
    TVarianteSemelhantes FVariante;
    TDataSetNotifyEvent FAntes, FDepois;
    int FGeracao = 0;
};

}  // namespace uPaineisProduto
