// Banestes CNAB 240: one batch with segments P, Q, R and S per title, the
// trailer's totals by wallet group, and the return reader (segments T, U).
#include "KitBancoBanestes.h"

#include "KitBanco.h"
#include "KitBoleto.h"
#include "KitBoletoException.h"
#include "KitBoletoUtil.h"
#include "KitCnabLeitura.h"

#include <Math.h>
#include <SysUtils.h>
#include <uAppCoreString.h>

#include <array>

using namespace KitBoletoUtil;

namespace KitBancoBanestesCnab240_impl {

constexpr int Cnab = 240;
const QString Quebra = QStringLiteral("\r\n");

QString Dinheiro(Currency Valor, int Tamanho = 15) { return CnabDinheiro(Valor, Tamanho); }

QString Data8(TDateTime Data) { return TKitBancoBanestes::DataRemessa(Data, QStringLiteral("ddmmyyyy")); }

// The bank's species codes are their positions in this list, from 1.
constexpr std::array Especies = {"CH",  "DM", "DMI", "DS", "DSI", "DR",  "LC", "NCC", "NCE", "NCI", "NCR", "NP",
                                 "NPR", "TM", "TS",  "NS", "RC",  "FAT", "ND", "AP",  "ME",  "PC",  "NF",  "DD"};

// Compared exactly, case included; "99" when missing.
QString CodigoEspecie(const QString& Especie) {
    for (size_t i = 0; i < Especies.size(); ++i)
        if (Especie == QLatin1String(Especies[i])) return CnabNumero(qint64(i) + 1, 2);
    return QStringLiteral("99");
}

QString EspecieRetorno(int Codigo) {
    if (Codigo >= 1 && Codigo <= int(Especies.size())) return QString::fromLatin1(Especies[size_t(Codigo) - 1]);
    return Codigo == 32 ? QStringLiteral("BDP") : QString();
}

QString CodigoCarteira(const QString& Carteira) {
    switch (StrToIntDef(Carteira, -1)) {
        case 1:
        case 11:
            return QStringLiteral("1");
        case 13:
            return QStringLiteral("3");
        default:
            return PadRight(Carteira.left(1), 1);
    }
}

QString CodigoEmissao(TKitResponEmissao Respon) {
    return Respon == tbCliEmite     ? QStringLiteral("2")
           : Respon == tbBancoEmite ? QStringLiteral("1")
                                    : QStringLiteral("4");
}

QString CodigoNegativacao(TKitCodigoNegativacao Codigo) {
    switch (Codigo) {
        case 1:
            return QStringLiteral("1");
        case 2:
            return QStringLiteral("2");
        case 3:
            return QStringLiteral("3");
        case 6:
            return QStringLiteral("9");
        default:
            return QStringLiteral("0");
    }
}

// Kinds 0 and 7 carry no date.
QString DataDesconto(TKitTipoDesconto Tipo, TDateTime Data) {
    return Tipo == 0 || Tipo == 7 ? CnabZeros(8) : Data8(Data);
}

QString Mensagens(const QStringList& Mensagem, int Primeira, int Quantas) {
    QString texto;
    for (int i = Primeira; i < Primeira + Quantas; ++i) texto += PadRight(Mensagem.value(i), 40);
    return texto;
}

QString CodigoInscricao(const TKitCedente& Cedente) {
    return Cedente.TipoInscricao() == pJuridica ? QStringLiteral("2") : QStringLiteral("1");
}

// ---- Return reading --------------------------------------------------------------

struct TCampo {
    int Posicao;
    int Tamanho;
};

// The amounts of T and U are every reader's checks.
constexpr TCampo NumericosT[] = {{16, 2}, {38, 8}};

TDateTime Data(const QString& Linha, int Posicao, TDateTime SeInvalida) {
    try {
        return StrToDateTimeMask(Copy(Linha, Posicao, 8), QStringLiteral("DDMMYYYY"));
    } catch (const EConvertError&) {
        return SeInvalida;
    }
}

bool Tipo(const QString& Linha, QChar Registro) { return Linha.size() >= 8 && Linha.at(7) == Registro; }

bool Segmento(const QString& Linha, QChar Letra) {
    return Tipo(Linha, u'3') && Linha.size() >= 14 && Linha.at(13) == Letra;
}

struct TLeitor {
    const QString& Linha;
    int Linha1;

    qint64 Numero(int Posicao, int Tamanho) const {
        return TKitBancoBanestes::NumeroRetorno(Linha, Linha1, Posicao, Tamanho, Cnab);
    }
    Currency Valor(int Posicao) const { return Currency::FromUnits(Numero(Posicao, 15) * 100); }
};

void LerSegmentoT(TKitBancoBanestes& Banco, const TLeitor& L, TDateTime DataArquivo, TKitTitulo& T) {
    const QString& linha = L.Linha;
    const TKitTipoOcorrencia tipo = Banco.CodigoOcorrenciaToTipo(int(L.Numero(16, 2)));
    T.OcorrenciaOriginal.Tipo = tipo;
    T.SetNossoNumero(Copy(linha, 38, 8));
    T.SetCarteira(Copy(linha, 58, 1));
    T.NumeroDocumento = Copy(linha, 59, 15);
    T.SetVencimento(Data(linha, 74, DataArquivo));
    T.SetValorDocumento(L.Valor(82));
    T.SeuNumero = Copy(linha, 106, 25);
    T.ValorDespesaCobranca = L.Valor(199);
    TKitSacado& sacado = T.Sacado;
    const QString pessoa = Copy(linha, 133, 1);
    sacado.Pessoa = pessoa == u"1" ? pFisica : pessoa == u"2" ? pJuridica : pOutras;
    sacado.CNPJCPF = sacado.Pessoa == pFisica     ? Copy(linha, 138, 11)
                     : sacado.Pessoa == pJuridica ? Copy(linha, 135, 14)
                                                  : Trim(Copy(linha, 134, 15));
    sacado.NomeSacado = Copy(linha, 149, 40);
    for (int posicao = 214; posicao <= 220; posicao += 2) {
        const QString motivo = Copy(linha, posicao, 2);
        if (Trim(motivo).isEmpty()) continue;
        T.MotivoRejeicaoComando.append(motivo);
        T.DescricaoMotivoRejeicaoComando.append(Banco.CodigoMotivoToDescricao(tipo, StrToIntDef(motivo, 0)));
    }
    T.EspecieDoc = EspecieRetorno(StrToIntDef(Copy(linha, 222, 2), -1));
}

void LerSegmentoU(const TLeitor& L, TDateTime DataArquivo, TKitTitulo& T) {
    T.ValorMoraJuros = double(L.Numero(18, 15)) / 100;
    T.ValorDesconto = L.Valor(33);
    T.ValorAbatimento = L.Valor(48);
    T.ValorIOF = L.Valor(63);
    T.ValorPago = L.Valor(78);
    T.ValorRecebido = L.Valor(93);
    T.ValorOutrasDespesas = L.Valor(108);
    T.ValorOutrosCreditos = L.Valor(123);
    T.DataOcorrencia = Data(L.Linha, 138, DataArquivo);
}

}  // namespace KitBancoBanestesCnab240_impl

namespace bn240 = KitBancoBanestesCnab240_impl;

QString TKitBancoBanestes::GerarRegistroHeader240(int NumeroRemessa) {
    const TKitCedente& cedente = Cedente();
    const TDateTime agora = Now();
    const QString data = FormatDateTime(QStringLiteral("ddmmyyyy"), agora);
    const QString numero = SomenteNumeros(IntToStr(NumeroRemessa));
    const QString arquivo = QStringLiteral("02100000") + CnabBrancos(9) + bn240::CodigoInscricao(cedente) +
                            CnabDigitos(cedente.CNPJCPF(), 14) + CnabBrancos(20) + QStringLiteral("00000 ") +
                            CnabDigitos(cedente.Conta(), 12) + QStringLiteral("00") + PadRight(cedente.Nome, 30) +
                            PadRight(QStringLiteral("BANESTES"), 30) + CnabBrancos(10) + u'1' + data +
                            FormatDateTime(QStringLiteral("hhnnss"), agora) + PadLeft(numero, 6) +
                            CnabNumero(LayoutVersaoArquivo, 3) + QStringLiteral("00000REMESSA") + CnabBrancos(62);
    const QString lote = QStringLiteral("0210001") + QStringLiteral("1R01") + CnabBrancos(2) +
                         CnabNumero(LayoutVersaoLote, 3) + u' ' + bn240::CodigoInscricao(cedente) +
                         CnabDigitos(cedente.CNPJCPF(), 15) + CnabBrancos(20) + QStringLiteral("00000 ") +
                         CnabDigitos(cedente.Conta(), 12) + QStringLiteral("0 ") + PadRight(cedente.Nome, 30) +
                         CnabBrancos(80) + PadLeft(numero, 8) + data + CnabZeros(8) + CnabBrancos(33);
    FRegistrosLote = 0;
    FCarteira01 = {};
    FCarteira13 = {};
    FCarteiraSimples = {};
    return arquivo + bn240::Quebra + lote;
}

QString TKitBancoBanestes::GerarRegistroTransacao240(TKitTitulo& Titulo) {
    const TKitCedente& cedente = Cedente();
    const QString carteira = Titulo.Carteira();
    TTotalCarteira& grupo = carteira == u"01"                                     ? FCarteira01
                            : carteira == u"13" || StrToIntDef(carteira, -1) == 3 ? FCarteira13
                                                                                  : FCarteiraSimples;
    ++grupo.Titulos;
    grupo.Valor += Titulo.ValorDocumento();

    const QString movimento = TipoOcorrenciaToCodigoRemessa(Titulo.OcorrenciaOriginal.Tipo);
    const auto inicio = [&](QChar Segmento) {
        ++FRegistrosLote;
        return QStringLiteral("02100013") + CnabNumero(FRegistrosLote, 5) + Segmento + u' ' + movimento;
    };
    const bool baixa = Titulo.DataBaixa != TDateTime() && Titulo.DataBaixa > Titulo.Vencimento();

    const QString p =
        inicio(u'P') + QStringLiteral("00000 ") + CnabDigitos(cedente.Conta(), 12) + QStringLiteral("0 ") +
        PadLeft(Titulo.NossoNumero() + CalcularDigitoVerificador(Titulo), 10) + CnabBrancos(10) +
        bn240::CodigoCarteira(carteira) + QStringLiteral("1 ") + bn240::CodigoEmissao(cedente.ResponEmissao) +
        (Titulo.EmitidoPeloBanco ? u'1' : u'2') + PadRight(Titulo.NumeroDocumento, 15) +
        bn240::Data8(Titulo.Vencimento()) + bn240::Dinheiro(Titulo.ValorDocumento()) + QStringLiteral("000000") +
        bn240::CodigoEspecie(Titulo.EspecieDoc) + (Titulo.Aceite == acSim ? u'A' : u'N') +
        bn240::Data8(Titulo.DataDocumento) + PadRight(Titulo.CodigoMora(), 1) +
        (Titulo.CodigoMora() == u"3" ? CnabZeros(8) : bn240::Data8(Titulo.DataMoraJuros)) +
        CnabNumero(Round(Titulo.ValorMoraJuros * 100), 15) + PadRight(TipoDescontoToCodigo(Titulo.TipoDesconto), 1) +
        bn240::DataDesconto(Titulo.TipoDesconto, Titulo.DataDesconto) + bn240::Dinheiro(Titulo.ValorDesconto) +
        bn240::Dinheiro(Titulo.ValorIOF) + bn240::Dinheiro(Titulo.ValorAbatimento) + PadRight(Titulo.SeuNumero, 25) +
        bn240::CodigoNegativacao(Titulo.CodigoNegativacao) + CnabNumero(Titulo.DiasDeProtesto(), 2) +
        (baixa ? u'1' : u'2') +
        (baixa ? CnabNumero(DiasEntre(Titulo.Vencimento(), Titulo.DataBaixa), 3) : CnabZeros(3)) +
        QStringLiteral("09") + CnabZeros(10) + u' ';

    const TKitSacado& sacado = Titulo.Sacado;
    const TKitSacadoAvalista& avalista = sacado.SacadoAvalista;
    const QString q = inicio(u'Q') + (sacado.Pessoa == pJuridica ? u'2' : u'1') + CnabDigitos(sacado.CNPJCPF, 15) +
                      PadRight(sacado.NomeSacado, 40) + PadRight(sacado.Logradouro, 40) + PadRight(sacado.Bairro, 15) +
                      PadLeft(sacado.CEP, 8) + PadRight(sacado.Cidade, 15) + PadRight(sacado.UF, 2) +
                      (avalista.Pessoa == pFisica     ? u'1'
                       : avalista.Pessoa == pJuridica ? u'2'
                                                      : u'0') +
                      CnabDigitos(avalista.CNPJCPF, 15) + PadRight(avalista.NomeAvalista, 40) +
                      QStringLiteral("000") + CnabBrancos(6) + QStringLiteral("0000") + CnabBrancos(18);

    // The title has no fine kind of its own: a fixed amount is the first.
    const QString r = inicio(u'R') + PadRight(TipoDescontoToCodigo(Titulo.TipoDesconto2), 1) +
                      bn240::DataDesconto(Titulo.TipoDesconto2, Titulo.DataDesconto2) +
                      bn240::Dinheiro(Titulo.ValorDesconto2) + u'0' + CnabZeros(8 + 15) +
                      (Titulo.MultaValorFixo ? u'1' : u'2') + bn240::Data8(Titulo.DataMulta) +
                      CnabNumero(Round(Titulo.PercentualMulta * 100), 15) + CnabBrancos(10) +
                      bn240::Mensagens(Titulo.Mensagem, 0, 2) + CnabBrancos(20) + CnabZeros(8 + 3 + 5) + u' ' +
                      CnabZeros(12 + 3) + CnabBrancos(9);

    const QString s = inicio(u'S') + u'3' + bn240::Mensagens(Titulo.Mensagem, 0, 5) + CnabBrancos(22);
    return p + bn240::Quebra + q + bn240::Quebra + r + bn240::Quebra + s;
}

QString TKitBancoBanestes::GerarRegistroTrailler240(const QStringList&) {
    const auto grupo = [](const TTotalCarteira& G) {
        return CnabNumero(G.Titulos, 6) + bn240::Dinheiro(G.Valor, 17) + QStringLiteral("000");
    };
    const QString lote = QStringLiteral("02100015") + CnabBrancos(9) + CnabNumero(FRegistrosLote + 2, 6) +
                         grupo(FCarteiraSimples) + CnabZeros(6 + 17 + 3) + grupo(FCarteira13) + grupo(FCarteira01) +
                         CnabBrancos(113);
    const QString arquivo = QStringLiteral("02199999") + CnabBrancos(9) + CnabZeros(18) + CnabBrancos(205);
    return lote + bn240::Quebra + arquivo;
}

void TKitBancoBanestes::LerRetorno240(const QStringList& Linhas) {
    TKitBoleto& boleto = *KitBanco()->KitBoleto();
    if (Linhas.isEmpty()) throw EKitBoleto(boleto.NomeArqRetorno + QStringLiteral(" está vazio."));
    TKitCedente& cedente = Cedente();

    // Every line is checked first: a refused file changes nothing. The batch
    // trailer keeps its totals in groups of its own: only its count is checked.
    KitCnabLeitura::ConferirRetorno240(Linhas, QStringLiteral("um retorno CNAB 240 do Banestes"), nullptr);
    for (qsizetype i = 0; i < Linhas.size(); ++i) {
        const QString& linha = Linhas.at(i);
        const bn240::TLeitor leitor{linha, int(i) + 1};
        if (bn240::Tipo(linha, u'0')) {
            if (StrToIntDef(Copy(linha, 1, 3), -1) != Numero)
                throw EKitBoleto(boleto.NomeArqRetorno + QStringLiteral(" não é um arquivo do ") + Nome);
            if (boleto.LeCedenteRetorno) {
                leitor.Numero(59, 12);
            } else {
                if (StrToInt64Def(Copy(linha, 19, 14), 0) != StrToInt64Def(SomenteNumeros(cedente.CNPJCPF()), -1))
                    throw EKitBoleto(QStringLiteral("CNPJ\\CPF do arquivo inválido."));
                if (StrToInt64Def(Copy(linha, 59, 12), 0) != StrToInt64Def(SomenteNumeros(cedente.Conta()), -1))
                    throw EKitBoleto(QStringLiteral("Conta do arquivo inválida."));
            }
        } else if (bn240::Tipo(linha, u'1')) {
            if (Copy(linha, 9, 1) != u"T")
                throw EKitBoleto(boleto.NomeArqRetorno + QStringLiteral(" não é um arquivo de retorno."));
        } else if (bn240::Segmento(linha, u'T')) {
            for (const bn240::TCampo& campo : bn240::NumericosT) leitor.Numero(campo.Posicao, campo.Tamanho);
        }
    }

    TKitTitulo* titulo = nullptr;
    for (qsizetype i = 0; i < Linhas.size(); ++i) {
        const QString& linha = Linhas.at(i);
        const bn240::TLeitor leitor{linha, int(i) + 1};
        if (bn240::Tipo(linha, u'0')) {
            if (boleto.LeCedenteRetorno) {
                // The number's validator may refuse it: the assignor stays as it was.
                const TKitPessoaCedente tipoAnterior = cedente.TipoInscricao();
                const bool fisica = Copy(linha, 18, 1) == u"1";
                cedente.SetTipoInscricao(fisica ? pFisica : pJuridica);
                try {
                    cedente.SetCNPJCPF(fisica ? Copy(linha, 22, 11) : Copy(linha, 19, 14));
                } catch (...) {
                    cedente.SetTipoInscricao(tipoAnterior);
                    throw;
                }
                cedente.SetConta(IntToStr(leitor.Numero(59, 12)));
                cedente.Nome = Copy(linha, 73, 30);
            }
            boleto.DataArquivo = bn240::Data(linha, 144, Date());
            boleto.ListadeBoletos().Clear();
            titulo = nullptr;
        } else if (bn240::Segmento(linha, u'T')) {
            titulo = &boleto.CriarTituloNaLista();
            bn240::LerSegmentoT(*this, leitor, boleto.DataArquivo, *titulo);
        } else if (bn240::Segmento(linha, u'U') && titulo) {
            bn240::LerSegmentoU(leitor, boleto.DataArquivo, *titulo);
        }
    }
}
