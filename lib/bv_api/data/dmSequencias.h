// Unit dmSequencias: every visible number the system hands out. Each number is
// taken in the caller's transaction, the counter row incremented before it is
// read back, so the row lock keeps two workstations from getting the same
// number and a rollback gives the number back.
#pragma once

#include <QString>
#include <QVariant>

#include <functional>
#include <memory>

class TIBDatabase;
class TIBTransaction;

class ISequencias {
public:
    virtual ~ISequencias() = default;
    virtual int ProximoNumeroNFeAmbienteAtual(int Serie, int Incremento) = 0;
    virtual int ProximoNumeroNFe(int Serie, int Ambiente, int Incremento) = 0;
    virtual int ProximoNumeroNFCeAmbienteAtual(int Serie, int Incremento) = 0;
    virtual int ProximoNumeroNFCe(int Serie, int Ambiente, int Incremento) = 0;
    virtual int ProximoNumero(const QString& Campo, int Incremento) = 0;
    virtual void DevolverNumero(const QString& Campo, int Numero, int Anterior) = 0;
    virtual void DefinirNumero(const QString& Campo, int Valor) = 0;
    virtual int ProximoValorSequencia(const QString& Nome, const QString& Empresa, int Incremento) = 0;
    // The middle argument is kept for old callers and has no effect.
    virtual int ProximoNumero(const QString& Campo, const QVariant& Ignorado, int Incremento) = 0;
    virtual int ProximoNumeroPorModelo(const QString& Modelo, int Serie, int Incremento) = 0;
    virtual int ProximoNumeroPorModeloAmbiente(const QString& Modelo, int Serie, int Ambiente, int Incremento) = 0;
    virtual void DefinirNumeroPorModelo(const QString& Modelo, int Serie, int Numero) = 0;
    virtual void DefinirNumeroPorModeloAmbiente(const QString& Modelo, int Serie, int Ambiente, int Numero) = 0;
    virtual int ProximoCupomEstacao(int Estacao, int Incremento) = 0;
    virtual int ProximoLoteNFe(const QVariant& Empresa, int Incremento) = 0;
    virtual int ProximoLoteNFCe(const QVariant& Empresa, int Incremento) = 0;
    virtual int ProximoLoteMDFe(const QVariant& Empresa, int Incremento) = 0;
    virtual int DefinirLoteNFe(const QVariant& Empresa, int Numero) = 0;
    virtual int DefinirLoteNFCe(const QVariant& Empresa, int Numero) = 0;
    virtual int DefinirLoteMDFe(const QVariant& Empresa, int Numero) = 0;
};
using ISequenciasPtr = std::shared_ptr<ISequencias>;

// Where the current company and the environments of the company settings come
// from, until the company object and the settings row provide them. Unset, an
// operation that needs one raises EOperacaoInvalida rather than guessing.
struct TSequenciasFontes {
    std::function<QString()> EmpresaAtual;  // company code as text (":acodempresa")
    std::function<int()> AmbienteNFe;       // NF-e environment, also used for MDF-e
    std::function<int()> AmbienteNFCe;
};
// Process-wide; set at start-up (or by a test) on the UI thread before any worker runs.
extern TSequenciasFontes SequenciasFontes;

// Holds no state besides its database and transaction (neither owned). Used by
// the thread that owns the transaction.
class TSequencias : public ISequencias {
public:
    // The process-wide connection and its default transaction.
    static std::shared_ptr<TSequencias> Create();
    static std::shared_ptr<TSequencias> CreateComTransacao(TIBDatabase& Database, TIBTransaction& Transaction);
    TSequencias(TIBDatabase& Database, TIBTransaction& Transaction);

    int ProximoNumeroNFeAmbienteAtual(int Serie, int Incremento) override;
    int ProximoNumeroNFe(int Serie, int Ambiente, int Incremento) override;
    int ProximoNumeroNFCeAmbienteAtual(int Serie, int Incremento) override;
    int ProximoNumeroNFCe(int Serie, int Ambiente, int Incremento) override;
    int ProximoNumero(const QString& Campo, int Incremento) override;
    void DevolverNumero(const QString& Campo, int Numero, int Anterior) override;
    void DefinirNumero(const QString& Campo, int Valor) override;
    int ProximoValorSequencia(const QString& Nome, const QString& Empresa, int Incremento) override;
    int ProximoNumero(const QString& Campo, const QVariant& Ignorado, int Incremento) override;
    int ProximoNumeroPorModelo(const QString& Modelo, int Serie, int Incremento) override;
    int ProximoNumeroPorModeloAmbiente(const QString& Modelo, int Serie, int Ambiente, int Incremento) override;
    void DefinirNumeroPorModelo(const QString& Modelo, int Serie, int Numero) override;
    void DefinirNumeroPorModeloAmbiente(const QString& Modelo, int Serie, int Ambiente, int Numero) override;
    int ProximoCupomEstacao(int Estacao, int Incremento) override;
    int ProximoLoteNFe(const QVariant& Empresa, int Incremento) override;
    int ProximoLoteNFCe(const QVariant& Empresa, int Incremento) override;
    int ProximoLoteMDFe(const QVariant& Empresa, int Incremento) override;
    int DefinirLoteNFe(const QVariant& Empresa, int Numero) override;
    int DefinirLoteNFCe(const QVariant& Empresa, int Numero) override;
    int DefinirLoteMDFe(const QVariant& Empresa, int Numero) override;

    int ProximoNumeroMDFeAmbienteAtual(int Serie, int Incremento);
    int ProximoNumeroMDFe(int Serie, int Ambiente, int Incremento);
    void DefinirNumeroNFeAmbienteAtual(int Serie, int Numero);
    void DefinirNumeroNFCeAmbienteAtual(int Serie, int Numero);
    void DefinirNumeroMDFeAmbienteAtual(int Serie, int Numero);
    void DefinirNumeroNFe(int Serie, int Ambiente, int Numero);
    void DefinirNumeroNFCe(int Serie, int Ambiente, int Numero);
    void DefinirNumeroMDFe(int Serie, int Ambiente, int Numero);

private:
    TIBDatabase* FDatabase;        // not owned; outlives this object
    TIBTransaction* FTransaction;  // not owned; the caller commits or rolls back
};
