// Unit uGeradorSPED: the EFD ICMS/IPI file of one period of the current
// company. A run stages the period's documents in the work tables of its own
// snapshot transaction, writes the records block by block into a list of
// lines, and only when the last block is written saves the list as a new
// file: a run that fails writes no file, and its transaction is rolled back,
// which also empties the work tables. The file is in ISO 8859-1 with CR LF
// line ends, as the Guia Prático requires.
#pragma once

#include <Currency.h>
#include <System.h>
#include <dmConnection.h>
#include <uAppCore.h>
#include <uAppCoreValores.h>

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class IConsulta;

namespace SPED {
// A document that would make the validator refuse the file, found before it
// is written: the document's number and date, the record and why.
struct TPendencia {
    QString Documento;
    QDate Data;
    QString Registro;
    QString Descricao;
};
// 44 digits whose last one is the check digit of the other 43 by the NF-e
// manual's modulo 11 (weights 2 to 9 from the right; a remainder of 0 or 1
// gives 0).
bool ChaveAcessoValida(const QString& Chave);
}  // namespace SPED

class TGeradorArquivos {
public:
    virtual ~TGeradorArquivos() = default;
    std::function<void(const QString& Mensagem)> OnMensagem;
    std::function<void(int Contador)> OnProgresso;
    void SetOnMensagem(std::function<void(const QString&)> Evento) { OnMensagem = std::move(Evento); }

protected:
    void Notificar(const QString& Mensagem);
    void NotificarProgresso(int Contador);
};

class TGeradorArquivoVendasNoPeriodoSPED : public TGeradorArquivos {
public:
    // The period's file in the folder of "sped.arquivo.pasta"; NomeArquivo
    // gets its full name. Exceptions pass to the caller, with no file written.
    void Gerar(const IPeriodo& Periodo, const IBundle& Parametros, QString& NomeArquivo);
    void Gerar(TDateTime Inicio, TDateTime Fim, const IBundle& Parametros, QString& NomeArquivo);
    // The same run without writing a file or keeping anything: what
    // Pendencias() lists after it is what the written file would carry.
    QList<SPED::TPendencia> Verificar(TDateTime Inicio, TDateTime Fim, const IBundle& Parametros);
    const QStringList& Linhas() const { return FLinhas; }
    // The findings of the last run, written or only checked.
    const QList<SPED::TPendencia>& Pendencias() const { return FPendencias; }

protected:
    virtual void GerarArquivo(TDateTime Inicio, TDateTime Fim, QString& NomeArquivo) = 0;
    void Pendencia(const QString& Documento, QDate Data, const QString& Registro, const QString& Descricao) {
        FPendencias.append({Documento, Data, Registro, Descricao});
    }
    bool FSomenteVerificar = false;
    QList<SPED::TPendencia> FPendencias;
    QStringList FLinhas;
    IBundlePtr FParametros;
};

// The settlement of E110: the balance to pay, or the credit carried forward.
// The credit the previous period carried counts against this one's debits.
struct TApuracaoICMS {
    Currency SaldoApurado, Recolher, SaldoCredorTransportar;
    static TApuracaoICMS Calcular(Currency Debitos, Currency Creditos, Currency CredorAnterior = {});
};

class TGeradorArquivoSPED_0203 : public TGeradorArquivoVendasNoPeriodoSPED {
public:
    // The name of a new file in Pasta for the moment Momento: "sped-" +
    // yyyymmddhhnnss + ".txt", a second later while a file of that name exists.
    static QString NomeLivre(const QString& Pasta, TDateTime Momento);
    // The lines as the file holds them.
    static QByteArray Conteudo(const QStringList& Linhas);

protected:
    void GerarArquivo(TDateTime Inicio, TDateTime Fim, QString& NomeArquivo) override;

private:
    struct TEmpresaSPED {
        QString Codigo, RazaoSocial, Fantasia, CNPJ, IE, UF, CEP, Endereco, Numero, Bairro, Fone, Fax, Email,
            CodMunicipio, IM, Perfil, CodReceita;
    };

    void Salvar(const QString& Pasta, QString& NomeArquivo);
    void VerificarUnidades();
    // The documents of the company dated in the period that no record of
    // the file holds: each named with what it lacks, or, left out by a box
    // of the dialog, counted by kind.
    void VerificarDocumentosFora();
    void ZerarContadores();
    // A fault of the data that keeps the file from being valid: told in the
    // log at once, and the run ends as failed once every fault is known.
    void Falhar(const QString& Erro);
    void Escrever(const QString& Registro, const QStringList& Campos);
    void Encerrar(const QString& Registro);  // x990: the block's lines, itself included
    int ContadorBloco(QChar Bloco) const { return FContadoresBloco.value(Bloco); }
    bool Ligado(const char* Chave) const;
    IConsultaPtr Abrir(const QString& Sql, bool Periodo = true);
    void Executar(const QString& Sql, const QHash<QString, QVariant>& Parametros = {});

    void LerEmpresa();
    void PrepararDados();
    // "S" and "E" switch the halves on; any other letter leaves that half out.
    void PrepararNotas(const QString& LetraSaida, const QString& LetraEntrada);

    void GerarBlocoSemDados(QChar Bloco, const QString& Abertura);
    void GerarBloco0();
    void GerarRegistro0100();
    void GerarRegistro0150();
    void GerarRegistro0190();
    void GerarRegistro0200();
    void GerarBlocoC();
    void GerarRegistroC001();
    void GerarRegistroC100();
    struct TFontesC100;
    struct TNotaC100;
    QHash<QString, QStringList> DocumentosDosParticipantes();
    // One staged note's C100, with its C101, C170 and C190.
    void GerarNotaC100(IConsulta& Nota, TFontesC100& Fontes);
    // The key's findings: missing, invalid, or naming another series or issuer.
    void ConferirChaveC100(IConsulta& Nota, const TNotaC100& C100, const TFontesC100& Fontes);
    // An issued, booked-late or complementary note, its totals from its analytic records.
    void EscreverC100Regular(IConsulta& Nota, const TNotaC100& C100, TFontesC100& Fontes);
    void EscreverC170(int Nota, TFontesC100& Fontes);
    void EscreverC190(IConsulta& Nota, const TNotaC100& C100, TFontesC100& Fontes);
    static QString ChaveAcessoC100(IConsulta& Nota, const TNotaC100& C100);
    void GerarNumerosInutilizados();
    bool InutilizadasNoArquivo() const;
    void GerarRegistroC350();
    void GerarRegistroC300();
    void GerarRegistroC400();
    void GerarRegistroC800();
    void GerarRegistroC860();
    void GerarBlocoD();
    void GerarBlocoE();
    void GerarBlocoH();
    void GerarBloco1();
    void GerarBloco9();
    void SomarICMS(const QString& CFOP, Currency Valor);
    // The credit the previous period's file carried forward; for the first
    // period, the one typed on the dialog ("sped.e110.credor_anterior").
    Currency CredorAnterior();
    void GuardarApuracao(Currency CredorAnterior, const TApuracaoICMS& Apuracao);

    TDateTime FInicio, FFim;
    QDate FDataInicio;
    IConnectionSessionPtr FSessao;
    TEmpresaSPED FEmpresa;
    QHash<QString, int> FContadores;
    QHash<QChar, int> FContadoresBloco;
    Currency FTotalCreditos, FTotalDebitos;
    bool FVendasCartao = false;
    QStringList FErros;
};

class TGeradorArquivoVendasNoPeriodoSPEDFactory {
public:
    // 203 gives the generator of layout 203; any other number raises EArgumentoInvalido.
    static std::unique_ptr<TGeradorArquivoVendasNoPeriodoSPED> CriarGerador(int Layout);
};

namespace SPED {
// The run's texts as "sped.qdlog" in Pasta, replacing an older log.
void SalvarLog(const QString& Pasta, const QStringList& Mensagens);

// An inventory the file may declare in block H.
struct TInventarioSPED {
    int Id = 0;
    TDateTime Data;
    QString Descricao;
};
// The current company's inventories, the most recent first.
QList<TInventarioSPED> Inventarios();
// The current company's SPED profile ("A", "B", "C") and its revenue code for E116.
struct TPerfilSPED {
    QString Perfil, CodReceita;
};
TPerfilSPED PerfilEmpresa();
}  // namespace SPED
