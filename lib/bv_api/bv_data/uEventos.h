// Unit uEventos: plain events of the system audit log (table log_sys),
// written in the given transaction and never committed here, or each in a
// transaction of its own (the process-wide logger: the shared transaction
// only reads).
#pragma once

#include <System.h>

#include <QString>

#include <functional>
#include <memory>

class TIBDatabase;
class TIBTransaction;

class ISysEventLogger {
public:
    virtual ~ISysEventLogger() = default;
    virtual void RegistrarEvento(Byte Tipo, const QString& Descricao, int Usuario, int Estacao) = 0;
    virtual void RegistrarEventoNaEstacao(Byte Tipo, const QString& Descricao, int Usuario) = 0;
    virtual void RegistrarEventoDoUsuario(Byte Tipo, const QString& Descricao) = 0;
};

class TSysEventLogger : public ISysEventLogger {
public:
    TSysEventLogger(TIBDatabase& Database, TIBTransaction& Transaction);  // neither owned
    // Each event committed at once in a transaction of its own on Database (not owned).
    explicit TSysEventLogger(TIBDatabase& Database);
    ~TSysEventLogger();

    void RegistrarEvento(Byte Tipo, const QString& Descricao, int Usuario, int Estacao) override;
    void RegistrarEventoNaEstacao(Byte Tipo, const QString& Descricao, int Usuario) override;
    void RegistrarEventoDoUsuario(Byte Tipo, const QString& Descricao) override;

    // This station's number ("Estacao.ID") and the logged-on user's code come
    // from the layers that own them; unset, they raise EInvalidOperation.
    static std::function<int()> IdEstacao;
    static std::function<int()> CodigoUsuarioLogado;

    Byte Tipo() const { return FTipo; }
    QString Descricao() const { return FDescricao; }
    TDateTime Data() const { return FData; }
    TDateTime Hora() const { return FHora; }
    int Usuario() const { return FUsuario; }
    int Estacao() const { return FEstacao; }

private:
    TIBDatabase* FDatabase;                   // not owned
    std::unique_ptr<TIBTransaction> FPropria;  // the own transaction, or null
    TIBTransaction* FTransaction;             // FPropria or the caller's (not owned)
    Byte FTipo = 0;
    QString FDescricao;
    TDateTime FData;
    TDateTime FHora;
    int FUsuario = 0;
    int FEstacao = 0;
};

// The process-wide instance, committing each event itself; created on the
// shared connection when missing unless SomenteSeExistir.
TSysEventLogger* GetSysEventLogger(bool SomenteSeExistir = false);
void LiberarSysEventLogger();
