// Banco do Brasil CNAB 240: one batch of segments P, Q and R per title on the
// way out; segments T and U on the way back.
#include "KitBancoBrasil.h"

#include "KitBanco.h"
#include "KitBoleto.h"
#include "KitBoletoException.h"
#include "KitBoletoUtil.h"
#include "KitCnabLeitura.h"
#include "KitCnabRegistro.h"
#include "KitCnabTexto.h"

#include <Math.h>
#include <SysUtils.h>

#include <algorithm>
#include <array>

using namespace KitBoletoUtil;

// Named: a unity build puts the bank's units in one translation unit.
namespace KitBancoBrasilCnab240_impl {

QString DigitoOuZero(const QString& Digito) { return PadRight(Digito, 1, u'0'); }

int VersaoArquivo(int Layout) {
    static constexpr int Aceitas[] = {30, 40, 80, 82, 83, 84, 87};
    return std::ranges::find(Aceitas, Layout) != std::end(Aceitas) ? Layout : 30;
}

int VersaoLote(int VersaoArquivo) {
    switch (VersaoArquivo) {
        case 40:
            return 30;
        case 80:
            return 40;
        case 82:
            return 41;
        case 83:
            return 42;
        case 84:
            return 43;
        case 87:
            return 45;
        default:
            return 20;
    }
}

QString CodigoMovimento(TKitTipoOcorrencia Tipo) {
    using enum TKitTipoOcorrencia;
    switch (Tipo) {
        case RemessaBaixar:
            return QStringLiteral("02");
        case RemessaConcederAbatimento:
            return QStringLiteral("04");
        case RemessaCancelarAbatimento:
            return QStringLiteral("05");
        case RemessaConcederDesconto:
            return QStringLiteral("07");
        case RemessaCancelarDesconto:
            return QStringLiteral("08");
        case RemessaAlterarVencimento:
            return QStringLiteral("06");
        case RemessaProtestar:
            return QStringLiteral("09");
        case RemessaCancelarInstrucaoProtesto:
            return QStringLiteral("10");
        case RemessaDispensarJuros:
            return QStringLiteral("31");
        case RemessaAlterarNomeEnderecoSacado:
            return QStringLiteral("12");
        default:
            return QStringLiteral("01");
    }
}

QString CodigoEspecie(const QString& Especie) {
    static constexpr const char* Especies[][2] = {
        {"CH", "01"},  {"DM", "02"},  {"DMI", "03"}, {"DS", "04"},  {"DSI", "05"}, {"DR", "06"},
        {"LC", "07"},  {"NCC", "08"}, {"NCE", "09"}, {"NCI", "10"}, {"NCR", "11"}, {"NP", "12"},
        {"NPR", "13"}, {"TM", "14"},  {"TS", "15"},  {"NS", "16"},  {"RC", "17"},  {"FAT", "18"},
        {"ND", "19"},  {"AP", "20"},  {"ME", "21"},  {"PC", "22"},
    };
    for (const auto& [sigla, codigo] : Especies)
        if (Especie == QLatin1String(sigla)) return QString::fromLatin1(codigo);
    return Especie;
}

QString CaracteristicaTitulo(TKitCaracTitulo Carac) {
    switch (Carac) {
        case tcVinculada:
            return QStringLiteral("2");
        case tcCaucionada:
            return QStringLiteral("3");
        case tcDescontada:
            return QStringLiteral("4");
        case tcVendor:
            return QStringLiteral("5");
        case tcDiretaEspecial:
            return QStringLiteral("7");
        default:
            return QStringLiteral("1");
    }
}

QString CodigoCarteira(int H, TKitCaracTitulo Carac) {
    const QString r = CaracteristicaTitulo(Carac);
    const bool h11ou17 = H == 11 || H == 17;
    if ((H == 11 || H == 12) && r == u"1") return r;
    if ((h11ou17 && (r == u"2" || r == u"3")) || H == 31) return r;
    if ((h11ou17 && r == u"4") || H == 51) return r;
    return QStringLiteral("7");
}

QString CodigoDescontoBB(const TKitTitulo& Titulo) {
    if (Titulo.ValorDesconto > Currency() && Titulo.DataDesconto > TDateTime())
        return Titulo.TipoDesconto == 2 ? QStringLiteral("2") : QStringLiteral("1");
    return Titulo.ValorDesconto > Currency() ? QStringLiteral("3") : QStringLiteral("0");
}

QString DataCurta(TDateTime Data) {
    return Data == TDateTime() ? QString() : FormatDateTime(QStringLiteral("dd/mm/yyyy"), Data);
}

// Protest code, date text and days of segment P.
struct TProtesto {
    QString Codigo;
    QString Data;
    int Dias = 0;
};

TProtesto Protesto(const TKitTitulo& Titulo) {
    TProtesto p;
    switch (Titulo.CodigoNegativacao) {
        case 1:
            p.Codigo = QStringLiteral("1");
            break;
        case 2:
            p.Codigo = QStringLiteral("2");
            break;
        case 3:
            p.Codigo = QStringLiteral("3");
            break;
        case 4:
            p.Codigo = QStringLiteral("8");
            break;
        default:
            p.Codigo = Titulo.TipoDiasProtesto() == diUteis ? QStringLiteral("2") : QStringLiteral("1");
            break;
    }
    if (p.Codigo == u"8") {
        p.Data = DataCurta(Titulo.DataNegativacao());
        p.Dias = Titulo.DiasDeNegativacao();
    } else if (p.Codigo != u"3") {
        p.Data = DataCurta(Titulo.DataProtesto());
        p.Dias = Titulo.DiasDeProtesto();
    }
    return p;
}

QString DiasBaixa(const QString& Movimento, const TKitTitulo& Titulo) {
    if (Movimento != u"01" && Movimento != u"39") return CnabBrancos(3);
    const TDateTime limite = std::max(Titulo.DataLimitePagto, Titulo.DataBaixa);
    if (limite > Titulo.Vencimento()) return CnabNumero(DiasEntre(Titulo.Vencimento(), limite), 3, "Prazo para Baixa/Devolução");
    return QStringLiteral("000");
}

// ---- Return reading --------------------------------------------------------------

bool SoNumeros(const QString& Texto) {
    return !Texto.isEmpty() && std::ranges::all_of(Texto, [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// A number the bank must send: anything else means a damaged file, and no
// title may be settled from it.
void ExigirNumero(const QString& Linha, int NumeroLinha, int Posicao, int Tamanho) {
    const QString campo = Copy(Linha, Posicao, Tamanho);
    if (!SoNumeros(campo))
        throw EKitBoleto(QStringLiteral("Arquivo de retorno CNAB 240 inválido: na linha %1, as posições %2 a %3 "
                                        "(\"%4\") deveriam conter só números.\r\n"
                                        "Peça ao banco um novo arquivo de retorno.")
                             .arg(NumeroLinha)
                             .arg(Posicao)
                             .arg(Posicao + Tamanho - 1)
                             .arg(campo));
}

// Every line before anything changes: a bad file leaves titles and assignor
// as they were. The lengths, trailers, sequence and amounts first, as every
// reader checks them; then the codes and dates of this bank.
void ConferirLinhas(const QStringList& Linhas) {
    KitCnabLeitura::ConferirRetorno240(Linhas, QStringLiteral("um retorno CNAB 240 do Banco do Brasil"));
    for (qsizetype i = 0; i < Linhas.size(); ++i) {
        const QString& linha = Linhas.at(i);
        const int numero = int(i) + 1;
        if (i == 0 || i + 1 == Linhas.size() || Copy(linha, 8, 1) != u"3") continue;
        const QString segmento = Copy(linha, 14, 1);
        if (segmento == u"T") {
            for (const KitCnabLeitura::TCampoRetorno& campo :
                 {KitCnabLeitura::SegmentoT240::Movimento, KitCnabLeitura::SegmentoT240::Vencimento})
                ExigirNumero(linha, numero, campo.Posicao, campo.Tamanho);
        } else if (segmento == u"U") {
            ExigirNumero(linha, numero, 138, 8);
            ExigirNumero(linha, numero, 146, 8);
        }
    }
    KitCnabLeitura::ConferirDatas(Linhas, KitCnabLeitura::Datas240,
                                  QStringLiteral("um retorno CNAB 240 do Banco do Brasil"));
}

TDateTime DataDDMMYYYY(const QString& Texto) {
    TDateTime data;
    if (Texto.size() != 8 || !SoNumeros(Texto) ||
        !TryEncodeDate(Word(Texto.mid(4, 4).toInt()), Word(Texto.mid(2, 2).toInt()), Word(Texto.left(2).toInt()), data))
        return TDateTime();
    return data;
}

TDateTime DataSePreenchida(const QString& Linha, int Posicao) {
    const QString texto = Copy(Linha, Posicao, 8);
    return texto == u"00000000" ? TDateTime() : DataDDMMYYYY(texto);
}

QString SemZerosEsquerda(const QString& Texto) {
    qsizetype i = 0;
    while (i + 1 < Texto.size() && Texto.at(i) == u'0') ++i;
    return Texto.mid(i);
}

// Where the own number sits in the segment T's 20 positions depends on the
// agreement's size: after the agreement, or the free 17-digit number.
QString ExtrairNossoNumeroSegmentoT(const QString& Convenio, const QString&, const QString& Linha) {
    namespace T = KitCnabLeitura::SegmentoT240;
    const QString campo = Copy(Linha, T::NossoNumero.Posicao, T::NossoNumero.Tamanho);
    const qsizetype l = Convenio.size();
    if (l == 6 && Trim(campo).size() == 17) return campo.left(17);
    if (l <= 4) return campo.mid(4, 7);
    if (l <= 6) return campo.mid(6, 5);
    if (l == 7) return campo.mid(7, 10);
    return campo;
}

int CodigoMotivo(const QString& Grupo) {
    if (Grupo.size() == 2 && Grupo.at(0) == u'A' && Grupo.at(1) >= u'1' && Grupo.at(1) <= u'9')
        return 100 + Grupo.at(1).digitValue();
    return StrToIntDef(Grupo, 0);
}

QString SegmentoQ(const QString& Inicio, const TKitTitulo& Titulo) {
    using namespace KitCnabRegistro;
    const TKitSacado& sacado = Titulo.Sacado;
    const TKitSacadoAvalista& avalista = sacado.SacadoAvalista;
    const int tipoAvalista = avalista.Pessoa == pJuridica ? 2 : !avalista.CNPJCPF.isEmpty() ? 1 : 0;
    return MontarSegmento240(
        QStringLiteral("Segmento Q"), Inicio,
        {Inteiro(18, 1, "Tipo de Inscrição", sacado.Pessoa == pJuridica ? 2 : 1),
         Digitos(19, 15, "Inscrição", sacado.CNPJCPF), Texto(34, 40, "Nome", sacado.NomeSacado),
         Texto(74, 40, "Endereço", sacado.Logradouro + u' ' + sacado.Numero + u' ' + sacado.Complemento),
         Texto(114, 15, "Bairro", sacado.Bairro), Digitos(129, 8, "CEP", sacado.CEP),
         Texto(137, 15, "Cidade", sacado.Cidade), Texto(152, 2, "UF", sacado.UF),
         Inteiro(154, 1, "Tipo de Inscrição do Avalista", tipoAvalista),
         Digitos(155, 15, "Inscrição do Avalista", avalista.CNPJCPF),
         Texto(170, 40, "Nome do Avalista", avalista.NomeAvalista), Zeros(210, 3, "Banco Correspondente"),
         Brancos(213, 28)});
}

QString SegmentoR(const QString& Inicio, const TKitTitulo& Titulo, const QString& Desconto) {
    using namespace KitCnabRegistro;
    const bool multa = Titulo.PercentualMulta > 0;
    // Each further discount carries its date only when it comes after the one before.
    const auto data = [](Currency Valor, TDateTime Data, TDateTime Anterior) {
        return Valor > Currency() && Data > Anterior ? Data : TDateTime();
    };
    const auto valor = [](Currency Valor) { return Valor > Currency() ? Valor : Currency(); };
    return MontarSegmento240(
        QStringLiteral("Segmento R"), Inicio,
        {Fixo(18, 1, "Código do Desconto 2", Desconto),
         Data(19, 8, "Data do Desconto 2", data(Titulo.ValorDesconto2, Titulo.DataDesconto2, Titulo.DataDesconto)),
         Valor(27, 15, "Desconto 2", valor(Titulo.ValorDesconto2)), Fixo(42, 1, "Código do Desconto 3", Desconto),
         Data(43, 8, "Data do Desconto 3", data(Titulo.ValorDesconto3, Titulo.DataDesconto3, Titulo.DataDesconto2)),
         Valor(51, 15, "Desconto 3", valor(Titulo.ValorDesconto3)),
         Inteiro(66, 1, "Código da Multa", multa ? (Titulo.MultaValorFixo ? 1 : 2) : 0),
         Data(67, 8, "Data da Multa", multa ? Titulo.DataMulta : TDateTime()),
         Taxa(75, 15, "Multa", multa ? Titulo.PercentualMulta : 0), Brancos(90, 10),
         Texto(100, 40, "Mensagem 3", Titulo.Mensagem.value(0)), Brancos(140, 60),
         Zeros(200, 8, "Código de Ocorrência do Pagador"), Zeros(208, 24, "Débito Automático"), Brancos(232, 9)});
}

QString CodigoEmissao(TKitResponEmissao Emissao) {
    switch (Emissao) {
        case tbBancoEmite:
            return QStringLiteral("11");
        case tbBancoReemite:
            return QStringLiteral("41");
        case tbBancoNaoReemite:
            return QStringLiteral("52");
        default:
            return QStringLiteral("22");
    }
}

// The agreement's wallet, which the file header carries after the agreement
// and the "0014" of the service (positions 46 and 47): segment T's position
// 58 is FEBRABAN's collection kind, not the bank's wallet, and the wallet
// decides how long an own number may be (the 17 free positions of 16 and 18).
// The file and batch headers name one wallet for every title: a remittance
// of several wallets would register its titles under the first one.
QString CarteiraUnica(TListadeBoletos& Titulos) {
    QStringList carteiras;
    for (int i = 0; i < Titulos.Count(); ++i)
        if (!carteiras.contains(Trim(Titulos[i].Carteira()))) carteiras.append(Trim(Titulos[i].Carteira()));
    if (carteiras.size() > 1)
        throw EKitBoleto(QStringLiteral("A remessa CNAB 240 do Banco do Brasil leva uma só carteira, e os títulos são "
                                        "das carteiras %1 e %2: gere uma remessa por carteira. Nenhum arquivo foi "
                                        "gravado.")
                             .arg(carteiras.mid(0, carteiras.size() - 1).join(QStringLiteral(", ")), carteiras.last()));
    return Titulos[0].Carteira();
}

QString CarteiraDoHeader(const QString& Header) {
    const QString carteira = Copy(Header, 46, 2);
    return StrToIntDef(carteira, 0) > 0 ? carteira : QString();
}

void LerSegmentoT(TKitBancoBrasil& Banco, const QString& Convenio, const QString& Carteira, const QString& Linha,
                  TKitTitulo& Titulo) {
    namespace R = KitCnabLeitura::SegmentoT240;
    const auto texto = [&](const KitCnabLeitura::TCampoRetorno& Campo) {
        return Copy(Linha, Campo.Posicao, Campo.Tamanho);
    };
    // ConferirLinhas has found only digits in the amounts.
    const auto valor = [&](const KitCnabLeitura::TCampoRetorno& Campo) {
        return KitCnabLeitura::Valor(Linha, Campo.Posicao, Campo.Tamanho);
    };
    Titulo.SeuNumero = Trim(texto(R::SeuNumero));
    Titulo.NumeroDocumento = Trim(texto(R::NumeroDocumento));
    Titulo.SetCarteira(Carteira.isEmpty() ? texto(R::Carteira) : Carteira);
    if (texto(R::Vencimento) != u"00000000") Titulo.SetVencimento(DataDDMMYYYY(texto(R::Vencimento)));
    Titulo.SetValorDocumento(valor(R::ValorTitulo));
    Titulo.SetNossoNumero(ExtrairNossoNumeroSegmentoT(Convenio, Titulo.Carteira(), Linha));
    Titulo.ValorDespesaCobranca = valor(R::Tarifa);
    const TKitTipoOcorrencia tipo = Banco.CodigoOcorrenciaToTipo(StrToIntDef(texto(R::Movimento), 0));
    Titulo.OcorrenciaOriginal.Tipo = tipo;
    const QString motivos = texto(R::Motivos);
    for (qsizetype i = 0; i < R::Motivos.Tamanho; i += 2) {
        const QString grupo = motivos.mid(i, 2);
        if (Trim(grupo).isEmpty()) continue;
        Titulo.MotivoRejeicaoComando.append(grupo);
        Titulo.DescricaoMotivoRejeicaoComando.append(Banco.CodigoMotivoToDescricao(tipo, CodigoMotivo(grupo)));
    }
}

void LerSegmentoU(const QString& Linha, TKitTitulo& Titulo) {
    Titulo.CodigoLiquidacao = Copy(Linha, 16, 2);
    // ConferirLinhas has found only digits here.
    KitCnabLeitura::LerValoresSegmentoU(Linha, Titulo);
    Titulo.DataOcorrencia = DataSePreenchida(Linha, 138);
    Titulo.DataCredito = DataSePreenchida(Linha, 146);
}

}  // namespace KitBancoBrasilCnab240_impl

namespace bb240 = KitBancoBrasilCnab240_impl;

QString TKitBancoBrasil::GerarRegistroHeader240(int NumeroRemessa) {
    using namespace KitCnabRegistro;
    TKitBoleto& boleto = *KitBanco()->KitBoleto();
    const TKitCedente& cedente = Cedente();
    const int versao = bb240::VersaoArquivo(LayoutVersaoArquivo);
    const int inscricao = cedente.TipoInscricao() == pJuridica ? 2 : 1;
    const QString carteira = bb240::CarteiraUnica(boleto.ListadeBoletos());
    const QString agenciaDigito = bb240::DigitoOuZero(cedente.AgenciaDigito);
    const QString contaDigito = bb240::DigitoOuZero(cedente.ContaDigito);
    const TDateTime agora = Now();
    const bool v30 = versao == 30;
    // The agreement field the bank splits in agreement, its "0014" of
    // collection, wallet and variation, in both headers.
    const auto convenio = [&](int Posicao) -> std::array<TCampoCnab, 4> {
        return {Digitos(Posicao, 9, "Convênio", cedente.Convenio), Fixo(Posicao + 9, 4, "Cobrança Cedente", QStringLiteral("0014")),
                Codigo(Posicao + 13, 2, "Carteira", carteira),
                Digitos(Posicao + 15, 3, "Variação da Carteira", Trim(cedente.Modalidade))};
    };
    const auto c33 = convenio(33);
    const QString arquivo = MontarRegistro(
        QStringLiteral("Header de Arquivo"), 240,
        {Inteiro(1, 3, "Banco", 1), Inteiro(4, 4, "Lote", 0), Inteiro(8, 1, "Registro", 0), Brancos(9, 9),
         Inteiro(18, 1, "Tipo de Inscrição", inscricao), Digitos(19, 14, "Inscrição", cedente.CNPJCPF()), c33[0],
         c33[1], c33[2], c33[3], Brancos(51, 2, "Reservado"), Digitos(53, 5, "Agência", cedente.Agencia()),
         Fixo(58, 1, "Dígito da Agência", agenciaDigito), Digitos(59, 12, "Conta", cedente.Conta()),
         Fixo(71, 1, "Dígito da Conta", contaDigito), Brancos(72, 1, "Dígito da Agência/Conta"),
         Texto(73, 30, "Nome da Empresa", UpperCase(KitCnabTexto::DobrarAcentos(cedente.Nome))),
         Texto(103, 30, "Nome do Banco", UpperCase(Nome)), Brancos(133, 10), Inteiro(143, 1, "Remessa", 1),
         Data(144, 8, "Data de Geração", agora),
         Fixo(152, 6, "Hora de Geração", FormatDateTime(QStringLiteral("hhnnss"), agora)),
         Inteiro(158, 6, "Seqüência (NSA)", NumeroRemessa), Inteiro(164, 3, "Versão do Layout", versao),
         Zeros(167, 5, "Densidade"), Brancos(172, 20, "Reservado do Banco"), Zeros(192, 20, "Reservado da Empresa"),
         Brancos(212, 11), Fixo(223, 3, "Identificação Cobrança sem Papel", v30 ? QStringLiteral("CSP") : CnabBrancos(3)),
         Fixo(226, 3, "Uso Exclusivo das VANs", v30 ? QStringLiteral("000") : CnabBrancos(3)), Brancos(229, 12)});
    const auto c34 = convenio(34);
    const QString lote = MontarRegistro(
        QStringLiteral("Header de Lote"), 240,
        {Inteiro(1, 3, "Banco", 1), Inteiro(4, 4, "Lote", 1), Inteiro(8, 1, "Registro", 1),
         Fixo(9, 1, "Operação", QStringLiteral("R")), Inteiro(10, 2, "Serviço", 1), Brancos(12, 2),
         Inteiro(14, 3, "Versão do Layout do Lote", bb240::VersaoLote(versao)), Brancos(17, 1),
         Inteiro(18, 1, "Tipo de Inscrição", inscricao), Digitos(19, 15, "Inscrição", cedente.CNPJCPF()), c34[0],
         c34[1], c34[2], c34[3],
         Fixo(52, 2, "Remessa de Teste", boleto.Homologacao ? QStringLiteral("TS") : CnabBrancos(2)),
         Digitos(54, 5, "Agência", cedente.Agencia()), Fixo(59, 1, "Dígito da Agência", agenciaDigito),
         Digitos(60, 12, "Conta", cedente.Conta()), Fixo(72, 1, "Dígito da Conta", contaDigito),
         Brancos(73, 1, "Dígito da Agência/Conta"), Texto(74, 30, "Nome da Empresa", cedente.Nome),
         Brancos(104, 80, "Mensagens"), Inteiro(184, 8, "Número Remessa", NumeroRemessa),
         Data(192, 8, "Data de Gravação", agora), Zeros(200, 8, "Data do Crédito"), Brancos(208, 33)});
    return arquivo + QStringLiteral("\r\n") + lote;
}

QString TKitBancoBrasil::GerarRegistroTransacao240(TKitTitulo& Titulo) {
    TKitBoleto& boleto = *KitBanco()->KitBoleto();
    const TKitCedente& cedente = Cedente();
    int indice = 0;
    while (indice < boleto.ListadeBoletos().Count() && &boleto.ListadeBoletos()[indice] != &Titulo) ++indice;
    const QString movimento = bb240::CodigoMovimento(Titulo.OcorrenciaOriginal.Tipo);
    auto inicio = [&](int Sequencia, char16_t Segmento) {
        return QStringLiteral("00100013") + CnabRegistroLote(3 * indice + Sequencia) + QChar(Segmento) + u' ' + movimento;
    };

    const int h = StrToIntDef(Titulo.Carteira(), 0);
    const QString nossoNumero = Titulo.NossoNumero();
    QString campoNossoNumero;
    static constexpr int SemNumero[] = {11, 31, 51, 12, 15, 17};
    if (std::ranges::find(SemNumero, h) != std::end(SemNumero) && cedente.ResponEmissao != tbCliEmite &&
        StrToInt64Def(nossoNumero, 0) == 0) {
        // The bank numbers the title itself.
        campoNossoNumero = QString(20, u'0');
    } else {
        campoNossoNumero = NossoNumeroComDigito(Titulo);
    }

    // The codes are the file's: the title keeps what its slip prints.
    const QString especie = bb240::CodigoEspecie(Titulo.EspecieDoc);
    // The title's kind of interest gives the code when none was typed: a monthly rate is "2".
    const QString codigoMora = Trim(CodigoMoraJuros(Titulo)).left(1);
    const QString desconto = bb240::CodigoDescontoBB(Titulo);
    const bb240::TProtesto protesto = bb240::Protesto(Titulo);
    const bool protestar = !protesto.Data.isEmpty() && protesto.Dias > 0;
    const bool comMora = Titulo.TemMoraJuros();

    using namespace KitCnabRegistro;
    const QString p = MontarSegmento240(
        QStringLiteral("Segmento P"), inicio(1, u'P'),
        {Fixo(18, 5, "Agência", PadLeft(cedente.Agencia(), 5)),
         Fixo(23, 1, "Dígito da Agência", bb240::DigitoOuZero(cedente.AgenciaDigito)),
         Fixo(24, 12, "Conta", PadLeft(cedente.Conta(), 12)),
         Fixo(36, 1, "Dígito da Conta", bb240::DigitoOuZero(cedente.ContaDigito)), Brancos(37, 1, "Dígito da Agência/Conta"),
         Codigo(38, 20, "Nosso Número", campoNossoNumero),
         Fixo(58, 1, "Carteira", bb240::CodigoCarteira(h, Titulo.CaracTitulo)), Inteiro(59, 1, "Cadastramento", 1),
         Fixo(60, 1, "Tipo de Documento", TipoDocumentoCedenteToCodigo()),
         Fixo(61, 2, "Emissão e Distribuição", bb240::CodigoEmissao(cedente.ResponEmissao)),
         Codigo(63, 15, "Número do Documento", Titulo.NumeroDocumento), Data(78, 8, "Vencimento", Titulo.Vencimento()),
         Valor(86, 15, "Valor do Título", Titulo.ValorDocumento()), Zeros(101, 5, "Agência Cobradora"),
         Brancos(106, 1, "Dígito da Agência Cobradora"), Fixo(107, 2, "Espécie", PadRight(especie, 2)),
         Fixo(109, 1, "Aceite", Titulo.Aceite == acSim ? QStringLiteral("A") : QStringLiteral("N")),
         Data(110, 8, "Data de Emissão", Titulo.DataDocumento),
         Fixo(118, 1, "Código do Juros", codigoMora.isEmpty() ? QStringLiteral(" ") : codigoMora),
         Data(119, 8, "Data do Juros", comMora ? Titulo.DataMoraJuros : TDateTime()),
         comMora ? CampoMoraJuros(127, 15, "Juros", Titulo, JurosEmTaxa(Titulo, codigoMora)) : Zeros(127, 15, "Juros"),
         Fixo(142, 1, "Código do Desconto", desconto),
         Data(143, 8, "Data do Desconto", Titulo.ValorDesconto > Currency() ? Titulo.DataDesconto : TDateTime()),
         Valor(151, 15, "Desconto", Titulo.ValorDesconto > Currency() ? Titulo.ValorDesconto : Currency()),
         Valor(166, 15, "IOF", Titulo.ValorIOF), Valor(181, 15, "Abatimento", Titulo.ValorAbatimento),
         Codigo(196, 25, "Uso da Empresa", Titulo.SeuNumero),
         Fixo(221, 1, "Código para Protesto", protestar ? protesto.Codigo : QStringLiteral("3")),
         Fixo(222, 2, "Prazo para Protesto", protestar ? PadLeft(IntToStr(protesto.Dias).left(2), 2) : QStringLiteral("00")),
         Zeros(224, 1, "Código para Baixa"), Fixo(225, 3, "Prazo para Baixa", bb240::DiasBaixa(movimento, Titulo)),
         Inteiro(228, 2, "Código da Moeda", 9), Zeros(230, 10, "Contrato"), Brancos(240, 1)});

    const QString q = bb240::SegmentoQ(inicio(2, u'Q'), Titulo);
    const QString r = bb240::SegmentoR(inicio(3, u'R'), Titulo, desconto);
    return p + QStringLiteral("\r\n") + q + QStringLiteral("\r\n") + r;
}

QString TKitBancoBrasil::GerarRegistroTrailler240(const QStringList& Linhas) {
    using namespace KitCnabRegistro;
    const int itens = int(Linhas.size());   // the header entry, then one entry of three segments per title
    const QString lote = MontarRegistro(
        QStringLiteral("Trailer de Lote"), 240,
        {Inteiro(1, 3, "Banco", 1), Inteiro(4, 4, "Lote", 1), Inteiro(8, 1, "Registro", 5), Brancos(9, 9),
         Inteiro(18, 6, "Quantidade de Registros", 3 * itens - 1), Zeros(24, 92, "Totais por Carteira"),
         Brancos(116, 125)});
    const QString arquivo = MontarRegistro(
        QStringLiteral("Trailer de Arquivo"), 240,
        {Inteiro(1, 3, "Banco", 1), Inteiro(4, 4, "Lote", 9999), Inteiro(8, 1, "Registro", 9), Brancos(9, 9),
         Inteiro(18, 6, "Quantidade de Lotes", 1), Inteiro(24, 6, "Quantidade de Registros", 3 * itens + 1),
         Brancos(30, 211)});
    return lote + QStringLiteral("\r\n") + arquivo;
}

void TKitBancoBrasil::LerRetorno240(const QStringList& Linhas) {
    TKitBoleto& boleto = *KitBanco()->KitBoleto();
    const QString header = Linhas.value(0);
    if (StrToIntDef(Copy(header, 1, 3), -1) != 1)
        throw Exception(boleto.NomeArqRetorno + QStringLiteral("não é um arquivo de retorno do ") + Nome);
    bb240::ConferirLinhas(Linhas);

    const bool pessoaFisica = Copy(header, 18, 1) == u"1";
    const QString nome = Trim(Copy(header, 73, 30));
    const QString cnpjcpf = pessoaFisica ? SomenteNumeros(Copy(header, 22, 11)) : SomenteNumeros(Copy(header, 19, 14));
    const QString convenio = Trim(bb240::SemZerosEsquerda(Copy(header, 33, 9)));
    ValidarCedenteRetorno(QString(), QString(), cnpjcpf, false);

    boleto.DataArquivo = bb240::DataDDMMYYYY(Copy(header, 144, 8));
    boleto.NumeroArquivo = StrToIntDef(Copy(header, 158, 6), 0);
    if (boleto.LeCedenteRetorno) {
        TKitCedente& cedente = Cedente();
        cedente.SetTipoInscricao(StrToIntDef(Copy(header, 18, 1), 0) == 1 ? pFisica : pJuridica);
        cedente.Nome = nome;
        cedente.SetCNPJCPF(cnpjcpf);
        cedente.Convenio = convenio;
        cedente.SetAgencia(Trim(Copy(header, 53, 5)));
        cedente.SetConta(Trim(Copy(header, 59, 12)));
        cedente.AgenciaDigito = Trim(Copy(header, 58, 1));
        cedente.ContaDigito = Trim(Copy(header, 71, 1));
    }

    boleto.ListadeBoletos().Clear();
    // The longest own number of a return; the remittance size comes back
    // even when a title fails.
    const TKitTamanhoNossoNumLeitura tamanho(*this, 20, 10);

    const QString carteira = bb240::CarteiraDoHeader(header);
    TKitTitulo* titulo = nullptr;
    for (qsizetype i = 1; i + 1 < Linhas.size(); ++i) {
        const QString& linha = Linhas.at(i);
        if (Copy(linha, 8, 1) != u"3") continue;
        const QString segmento = Copy(linha, 14, 1);
        if (segmento == u"T") titulo = &boleto.CriarTituloNaLista(int(i) + 1);
        if (!titulo) continue;  // segments before the first T belong to no title
        TKitTitulo& t = *titulo;
        if (segmento == u"T")
            bb240::LerSegmentoT(*this, Cedente().Convenio, carteira, linha, t);
        else if (segmento == u"U")
            bb240::LerSegmentoU(linha, t);
    }
}
