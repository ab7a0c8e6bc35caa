// Unit uRegistrosACFiscal: the lines of the Fortes AC Fiscal import file as
// objects, one class per three-letter tag, in the tree the export fills and
// the writer (uExportadorACFiscal) walks. Money is Currency; rates, factors
// and quantities are doubles. Text fields normalise themselves when assigned
// (trimmed, cut, digits only), so every record holds what its line will carry.
#pragma once

#include <Currency.h>
#include <System.h>

#include <QString>

#include <memory>
#include <vector>

namespace ACFiscal {

// A text field of a record: what is assigned is kept trimmed (unless
// Inalterado), cut to its first Maximo characters (0: no limit) and, for
// SoDigitos, reduced to the digits 0 to 9.
class TTexto {
public:
    enum TRegra { Aparado, Inalterado, SoDigitos };
    explicit TTexto(int Maximo = 0, TRegra Regra = Aparado) : FMaximo(Maximo), FRegra(Regra) {}
    TTexto(const TTexto&) = delete;
    TTexto& operator=(const TTexto&) = delete;
    TTexto& operator=(const QString& Valor);
    const QString& Valor() const { return FValor; }
    operator const QString&() const { return FValor; }  // NOLINT: reads like the property it replaces
    bool operator==(const QString& Outro) const { return FValor == Outro; }
    bool operator==(const char16_t* Outro) const { return FValor == QStringView(Outro); }
    bool Vazio() const { return FValor.isEmpty(); }

private:
    QString FValor;
    int FMaximo;
    TRegra FRegra;
};

// The records of one tag in the order they were added; owns them.
template <class T>
class TRegistros {
public:
    T& Novo() {
        FItens.push_back(std::make_unique<T>());
        return *FItens.back();
    }
    int Adicionar(std::unique_ptr<T> Registro) {
        FItens.push_back(std::move(Registro));
        return Count() - 1;
    }
    T& Itens(int Indice) const { return *FItens.at(static_cast<size_t>(Indice)); }
    int Count() const { return static_cast<int>(FItens.size()); }
    void Clear() { FItens.clear(); }
    auto begin() const { return FItens.begin(); }
    auto end() const { return FItens.end(); }

private:
    std::vector<std::unique_ptr<T>> FItens;
};

struct TRegistroBase {
    TRegistroBase() = default;
    TRegistroBase(const TRegistroBase&) = delete;
    TRegistroBase& operator=(const TRegistroBase&) = delete;
};

// ---- registries ----

struct TRegistroPAR : TRegistroBase {
    int Codigo = 0;
    TTexto Nome{60};
    TTexto UF;
    TTexto CNPJCPF{0, TTexto::SoDigitos};
    TTexto InscricaoEstadual{0, TTexto::SoDigitos};
    bool OrgaoPublico = false;
    TTexto Endereco{60};
    int Numero = 0;
    TTexto Bairro;  // cut to 50 by the export
    TTexto CEP;
    TTexto CodigoMunicipio;
    TTexto InscricaoSuframa;
    TTexto CodigoPais;
    bool Estrangeiro = false;
    TTexto IndicadorIE;
    TTexto Email;
};

struct TRegistroUND : TRegistroBase {
    TTexto Unidade{6};
    TTexto Descricao{60};
};

struct TRegistroOUM : TRegistroBase {
    TTexto CodigoProduto;
    TTexto Unidade;
    double FatorConversao = 0;
    TTexto CodigoBarras{0, TTexto::Inalterado};
};

struct TRegistroPRO : TRegistroBase {
    TTexto Codigo;
    TTexto Descricao{60};
    TTexto CodigoEstab;
    TTexto NCM;
    TTexto Unidade{0, TTexto::Inalterado};
    TTexto IndicadorUnidade{0, TTexto::Inalterado};
    TTexto CodigoUnidade{0, TTexto::Inalterado};
    TTexto NCMReduzido{10};
    TTexto Grupo;
    TTexto Genero;
    TTexto CodigoBarras;
    double FatorReducao = 0;
    TTexto Inativo{0, TTexto::Inalterado};
    double AliquotaICMS = 0;
    TTexto CEST{0, TTexto::Inalterado};
    TRegistros<TRegistroOUM> OutrasUnidades;
};

// ---- goods notes ----

struct TRegistroPNM : TRegistroBase {
    bool Entrada = false;
    bool OptanteSimples = false;
    bool LucroRealOuPresumido = false;
    TTexto CodigoProduto;
    TTexto CFOP;
    TTexto CFOPAdicional;
    TTexto OrigemMercadoria{1};
    TTexto CSTICMS;
    TTexto Unidade;
    double Quantidade = 0;
    Currency ValorTotal;
    Currency ValorIPIIndustria;
    TTexto TributacaoICMS;
    Currency BaseICMS;
    double AliquotaICMS = 0;
    TTexto ClasseCSTICMS;
    Currency ValorICMSST;
    TTexto ClasseCSTIPI;
    Currency BaseIPI;
    double AliquotaIPI = 0;
    Currency ValorIPI;
    TTexto CSTIPI;
    TTexto CSTCOFINS;
    TTexto CSTPIS;
    Currency BaseCOFINS;
    Currency BasePIS;
    Currency ValorFrete;
    Currency ValorSeguro;
    Currency ValorDesconto;
    Currency ValorContabil;
    TTexto NaturezaReceitaCOFINS{0, TTexto::Inalterado};
    TTexto NaturezaReceitaPIS{0, TTexto::Inalterado};
    TTexto OrigemMercadoriaSN{0, TTexto::Inalterado};
    TTexto CSOSN{0, TTexto::Inalterado};
    Currency OutrasDespesas;
    TTexto Combustivel{0, TTexto::Inalterado};
    Currency ValorDIFAL;
    double AliquotaInterestadual = 0;
    double AliquotaInterna = 0;
};

struct TRegistroINM : TRegistroBase {
    Currency ValorContabil;
    TTexto UF;
    TTexto CFOP;
    TTexto CFOPAdicional;
    Currency BaseICMS;
    double AliquotaICMS = 0;
    Currency ValorICMS;
    Currency ValorIsentasICMS;
    Currency ValorOutrasICMS;
    Currency BaseIPI;
    Currency ValorIPI;
    Currency ValorIsentasIPI;
    Currency ValorOutrasIPI;
    TTexto OrigemMercadoria{0, TTexto::Inalterado};
    TTexto CSTICMS{0, TTexto::Inalterado};
    TTexto OrigemMercadoriaSN{0, TTexto::Inalterado};
    TTexto CSTIPI{0, TTexto::Inalterado};
};

struct TRegistroDNM : TRegistroBase {
    Currency BaseICMS;
    double AliquotaICMS = 0;
    double AliquotaInterna = 0;
};

struct TRegistroSNM : TRegistroBase {
    Currency Valor;
    Currency Base;
    double Aliquota = 0;
};

struct TRegistroSVN : TRegistroBase {
    bool Entrada = false;
    bool Cancelada = false;
    bool LucroRealOuPresumido = false;
    TTexto CodigoServico;
    Currency ValorServico;
    Currency BaseISS;
    double AliquotaISS = 0;
    Currency ValorISS;
    TTexto CSTCOFINS{0, TTexto::Inalterado};
    Currency BaseCOFINS;
    TTexto CSTPIS{0, TTexto::Inalterado};
    Currency BasePIS;
};

struct TRegistroTSN : TRegistroBase {
    Currency BaseISS;
    TTexto CodigoAtividade;
    double AliquotaISS = 0;
    Currency ValorServicos;
    TTexto UF;
    TTexto CodigoMunicipio;
    TTexto CodigoServico{0, TTexto::Inalterado};
};

struct TRegistroNFM : TRegistroBase {
    bool Cancelada = false;
    int Estabelecimento = 0;
    TTexto Operacao;
    TTexto Especie;
    bool EmissaoPropria = false;
    TTexto AIDF;
    TTexto Serie;
    TTexto Subserie;
    TTexto Numero;
    TTexto FormularioInicial;
    TTexto FormularioFinal;
    TDateTime DataEmissao;
    TTexto Situacao{0, TTexto::Inalterado};
    TDateTime DataEntradaSaida;
    int CodigoParticipante = 0;
    Currency ValorProdutos;
    Currency ValorFrete;
    Currency ValorSeguro;
    Currency OutrasDespesas;
    Currency ValorIPI;
    Currency ValorServicos;
    Currency ValorDesconto;
    Currency ValorDocumento;
    int QuantidadeTotal = 0;
    TTexto Fatura;
    TTexto NumeroECF;
    TTexto NumeroCupom;
    Currency ValorContabil;
    Currency ValorContabil2;
    TTexto Observacao;
    TTexto ChaveAcesso;
    TTexto JustificativaCancelamento{100};
    TTexto CFOP{0, TTexto::Inalterado};
    TTexto Hora{0, TTexto::Inalterado};

    TRegistros<TRegistroPNM> Itens;
    TRegistros<TRegistroINM> ResumosICMS;
    TRegistros<TRegistroDNM> DiferenciaisAliquota;
    TRegistros<TRegistroSNM> SubstituicoesICMS;
    TRegistros<TRegistroSVN> Servicos;
    TRegistros<TRegistroTSN> TotaisServicos;
};

// ---- consumer notes ----

struct TRegistroPNC : TRegistroBase {
    bool Entrada = false;
    bool LucroRealOuPresumido = false;
    TTexto CodigoProduto;
    TTexto CFOP;
    TTexto OrigemMercadoria{1};
    TTexto CSTICMS;
    TTexto Unidade;
    double Quantidade = 0;
    Currency ValorLiquido;
    TTexto TributacaoICMS;
    Currency BaseICMS;
    double AliquotaICMS = 0;
    Currency BaseCOFINS;
    Currency BasePIS;
    TTexto CSTCOFINS{0, TTexto::Inalterado};
    TTexto CSTPIS{0, TTexto::Inalterado};
    TTexto NaturezaReceitaCOFINS{0, TTexto::Inalterado};
    TTexto NaturezaReceitaPIS{0, TTexto::Inalterado};
};

struct TRegistroIVC : TRegistroBase {
    TTexto UF;
    TTexto CFOP;
    Currency ValorContabil;
    Currency BaseICMS;
    double AliquotaICMS = 0;
    Currency ValorICMS;
    Currency ValorIsentasOutras;
};

struct TRegistroNVC : TRegistroBase {
    int Estabelecimento = 0;
    TTexto AIDF;
    TTexto Serie;
    TTexto Subserie;
    TTexto Numero;
    TTexto FormularioInicial;
    TTexto FormularioFinal;
    TDateTime DataEmissao;
    bool Cancelada = false;
    TDateTime DataSaida;
    Currency ValorProdutos;
    Currency ValorDesconto;
    int QuantidadeTotal = 0;
    TTexto Fatura;
    TTexto NumeroECF;
    TTexto NumeroCupom;
    Currency ValorContabil;
    Currency ValorContabil2;
    TTexto Observacao;
    TTexto CodigoCliente{0, TTexto::Inalterado};

    TRegistros<TRegistroPNC> Itens;
    TRegistros<TRegistroIVC> ResumosICMS;
};

// ---- fiscal-printer days ----

struct TRegistroPCC : TRegistroBase {
    bool Entrada = false;
    bool LucroRealOuPresumido = false;
    TTexto CodigoProduto;
    double Quantidade = 0;
    TTexto Unidade;
    Currency ValorTotal;
    TTexto CFOP;
    TTexto TributacaoICMS;
    Currency BaseICMS;
    double AliquotaICMS = 0;
    Currency BaseCOFINS;
    Currency BasePIS;
    TTexto OrigemMercadoria{1};
    TTexto CSTICMS;
    TTexto CSTPIS{0, TTexto::Inalterado};
    TTexto CSTCOFINS{0, TTexto::Inalterado};
    TTexto NaturezaReceitaCOFINS{0, TTexto::Inalterado};
    TTexto NaturezaReceitaPIS{0, TTexto::Inalterado};
    Currency ValorCancelado;
    Currency ValorDesconto;
    Currency ValorLiquido;
    double AliquotaCOFINS = 0;
    Currency ValorCOFINS;
    double AliquotaPIS = 0;
    Currency ValorPIS;
    TTexto OrigemMercadoriaSN{0, TTexto::Inalterado};
};

struct TRegistroCCF : TRegistroBase {
    TTexto Numero{0, TTexto::Inalterado};
    Currency ValorISS;
    TTexto CodigoCliente{0, TTexto::Inalterado};
    TTexto Situacao{0, TTexto::Inalterado};
    TRegistros<TRegistroPCC> Itens;
};

struct TRegistroICF : TRegistroBase {
    Currency ValorContabil;
    TTexto UF;
    TTexto CFOP;
    Currency BaseICMS;
    double AliquotaICMS = 0;
    Currency ValorICMS;
    Currency ValorIsentasICMS;
    Currency ValorOutrasICMS;
    TTexto OrigemMercadoria{0, TTexto::Inalterado};
    TTexto CSTICMS{0, TTexto::Inalterado};
    TTexto OrigemMercadoriaSN{0, TTexto::Inalterado};
};

struct TRegistroCFC : TRegistroBase {
    int Estabelecimento = 0;
    TDateTime DataMovimento;
    TTexto NumeroECF;
    TTexto ContadorOrdemOperacao;
    TTexto COOInicial;
    TTexto COOFinal;
    TTexto ContadorReducaoZ;
    TTexto ContadorReinicioOperacao;
    Currency VendaBrutaDia;
    Currency GrandeTotal;
    Currency CancelamentosICMS;
    Currency DescontosICMS;
    Currency SubstituicaoTributariaICMS;
    Currency IsentasICMS;
    Currency NaoIncidenciaICMS;

    TRegistros<TRegistroCCF> Cupons;
    TRegistros<TRegistroICF> ResumosICMS;
};

// ---- inventory and freight bills ----

struct TRegistroIIV : TRegistroBase {
    int Estabelecimento = 0;
    TDateTime DataInventario;
    TTexto CodigoProduto{0, TTexto::Inalterado};
    double Quantidade = 0;
    TTexto Unidade{0, TTexto::Inalterado};
    Currency ValorUnitario;
};

struct TRegistroNCT : TRegistroBase {
    TTexto Especie;
    TTexto Serie;
    TTexto Subserie;
    TTexto Numero;
    TDateTime DataEmissao;
    Currency ValorContabil;
    TTexto ChaveAcesso;
};

struct TRegistroCTC : TRegistroBase {
    TTexto UFEmpresa;
    int Estabelecimento = 0;
    TTexto Operacao;
    TTexto Especie;
    TTexto Serie;
    TTexto Subserie;
    TTexto Numero;
    TDateTime DataEmissao;
    TDateTime DataPrestacao;
    TTexto ModalidadeFrete;
    TTexto Remetente;
    TTexto CFOP;
    Currency ValorTotal;
    Currency BaseCalculo;
    double AliquotaICMS = 0;
    Currency ValorICMS;
    Currency ValorOutros;
    TTexto UF;
    TTexto CodigoMunicipio;
    TTexto Observacao;
    TTexto CST;
    TTexto ChaveAcesso;
    TRegistros<TRegistroNCT> DocumentosCobertos;
};

// ---- the header, root of the tree ----

struct TRegistroCAB : TRegistroBase {
    TTexto VersaoLayout{0, TTexto::Inalterado};
    TTexto NomeSistema;
    TDateTime DataGeracao;
    TTexto NomeEmpresa;
    TDateTime DataInicial;
    TDateTime DataFinal;
    TTexto Comentario{0, TTexto::Inalterado};
    bool AliquotaEspecificaPisCofins = false;

    TRegistros<TRegistroPAR> Participantes;
    TRegistros<TRegistroUND> Unidades;
    TRegistros<TRegistroPRO> Produtos;
    TRegistros<TRegistroNFM> NotasFiscais;
    TRegistros<TRegistroNVC> NotasConsumidor;
    TRegistros<TRegistroCFC> MovimentosECF;
    TRegistros<TRegistroIIV> ItensInventario;
    TRegistros<TRegistroCTC> Conhecimentos;
};

using TRegistrosPAR = TRegistros<TRegistroPAR>;
using TRegistrosUND = TRegistros<TRegistroUND>;
using TRegistrosPRO = TRegistros<TRegistroPRO>;
using TRegistrosOUM = TRegistros<TRegistroOUM>;
using TRegistrosNFM = TRegistros<TRegistroNFM>;
using TRegistrosPNM = TRegistros<TRegistroPNM>;
using TRegistrosINM = TRegistros<TRegistroINM>;
using TRegistrosDNM = TRegistros<TRegistroDNM>;
using TRegistrosSNM = TRegistros<TRegistroSNM>;
using TRegistrosSVN = TRegistros<TRegistroSVN>;
using TRegistrosTSN = TRegistros<TRegistroTSN>;
using TRegistrosNVC = TRegistros<TRegistroNVC>;
using TRegistrosPNC = TRegistros<TRegistroPNC>;
using TRegistrosIVC = TRegistros<TRegistroIVC>;
using TRegistrosCFC = TRegistros<TRegistroCFC>;
using TRegistrosCCF = TRegistros<TRegistroCCF>;
using TRegistrosPCC = TRegistros<TRegistroPCC>;
using TRegistrosICF = TRegistros<TRegistroICF>;
using TRegistrosIIV = TRegistros<TRegistroIIV>;
using TRegistrosCTC = TRegistros<TRegistroCTC>;
using TRegistrosNCT = TRegistros<TRegistroNCT>;

}  // namespace ACFiscal
