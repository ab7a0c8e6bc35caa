// Unit dm1_ger: the start-up data module. It opens the shared database,
// loads the company settings, checks the database version and applies the
// pending corrections, creates the process-wide business objects, and checks
// this station's row; freeing it undoes all of that in reverse order.
#pragma once

#include <QString>

#include <functional>
#include <memory>

#include <uEmpresaAtual.h>
#include <uFirebirdConnectionFactory.h>

class TConfig;
class TConnection;
class TUsuarios;

class Tdm1 {
public:
    // Shows a step's text (the splash screen); an empty text clears it.
    using TProgresso = std::function<void(const QString& Mensagem)>;

    // Runs the start-up sequence up to the process-wide business objects.
    // EDatabaseWrongVersion and any other error end it: what was created is
    // freed again and the error passes on. Errors of the one-time corrections
    // are handed to OnErroCorrecao (logged when unset) and start-up goes on.
    explicit Tdm1(TProgresso Progresso = {}, std::function<void(const QString& Erro)> OnErroCorrecao = {});
    ~Tdm1();
    Tdm1(const Tdm1&) = delete;
    Tdm1& operator=(const Tdm1&) = delete;

    // After the main window exists: EOperacaoInvalida when this station
    // ("Estacao.ID") has no row or no sector.
    void VerificarEstacao();

    // Copies the company in use and the fiscal environments of Config for the
    // layers below and the workers (FonteEmpresaAtual); again after the
    // company settings have been saved.
    void CopiarEmpresaAtual();

    TConnection& Conexao() { return *FConexao; }
    // The pool background queries borrow their attachments from.
    IConnectionFactoryPtr FabricaConexoes() const { return FFabricaConexoes; }

private:
    void Conectar();
    void DefinirFontes();
    void AtualizarBanco();
    void LimparFontes();

    TProgresso FProgresso;
    std::function<void(const QString&)> FOnErroCorrecao;
    IConnectionFactoryPtr FFabricaConexoes;
    std::unique_ptr<TConnection> FConexao;
    std::unique_ptr<TConfig> FConfig;
    std::unique_ptr<TUsuarios> FUsuarioLogado;
    TEmpresaAtualCopia FEmpresaAtual;
};
