// Unit uEmpresaAtual: what the layers below the company object and the
// settings need of them (the company in use, its state, the fiscal
// environments), as a copy any thread may read: background workers must not
// touch Config, which belongs to the UI thread.
#pragma once

#include <QString>

#include <mutex>

struct TDadosEmpresaAtual {
    QString Codigo;       // ACODEMP of the company in use
    QString UF;           // its state
    int AmbienteNFe = 0;  // 1 production, 2 homologation; MDF-e follows it
    int AmbienteNFCe = 0;
};

class IEmpresaAtual {
public:
    virtual ~IEmpresaAtual() = default;
    virtual TDadosEmpresaAtual Dados() const = 0;  // any thread
};

// A copy replaced as a whole: Tdm1 fills it at start-up and again whenever the
// company settings are reloaded; tests fill their own.
class TEmpresaAtualCopia : public IEmpresaAtual {
public:
    explicit TEmpresaAtualCopia(TDadosEmpresaAtual Dados = {}) : FDados(std::move(Dados)) {}
    TDadosEmpresaAtual Dados() const override;
    void Definir(const TDadosEmpresaAtual& Dados);

private:
    mutable std::mutex FTrava;
    TDadosEmpresaAtual FDados;  // guarded by FTrava
};

// Process-wide, not owned: set by Tdm1 (or a test) before any worker starts
// and cleared after they have ended.
extern IEmpresaAtual* FonteEmpresaAtual;

// The copy's data; all empty (code "", environments 0) while unset.
TDadosEmpresaAtual DadosEmpresaAtual();
