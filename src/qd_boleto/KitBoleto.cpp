#include "KitBoleto.h"

#include "KitBoletoException.h"
#include "KitBoletoFCClass.h"
#include "KitBoletoUtil.h"
#include "KitCnabRegistro.h"
#include "KitCnabTexto.h"

#include <Classes.h>
#include <Cp1252.h>
#include <Dinheiro.h>
#include <KitMailBase.h>
#include <Math.h>
#include <SysUtils.h>
#include <uAppCoreString.h>

#include <QFileInfo>
#include <QHash>
#include <QSaveFile>
#include <QSet>
#include <QStringDecoder>


using namespace KitBoletoUtil;

namespace KitBoleto_impl {

QString SemImpressora() { return QStringLiteral("Nenhum componente \"KitBoletoFC\" associado"); }
QString ListaVazia() { return QStringLiteral("Lista de Boletos está vazia"); }

// The remittance's own folding of Windows-1252 accents; anything else outside
// printable ASCII (bar backspace, CR and LF) becomes a blank.
QString Dinheiro(Currency Valor) {
    return FormatCurr(QStringLiteral("R$ #,##0.00"), Valor);
}

QString DataTexto(TDateTime Valor) {
    return FormatDateTime(QStringLiteral("dd/mm/yyyy"), Valor);
}

int DiasDeDistancia(TDateTime De, TDateTime Ate) {
    return qAbs(DiasEntre(De, Ate));
}

// "Protestar"/"Negativar" lines share one shape.
QString LinhaInstrucao(const QString& Verbo, TDateTime Data, int Dias, TKitTipoDiasIntrucao Tipo,
                       TDateTime Vencimento) {
    if (Tipo == diUteis)
        return QStringLiteral("%1 no %2º dia útil após o vencimento").arg(Verbo).arg(qMax(Dias, 1));
    return QStringLiteral("%1 em %2 dias corridos após o vencimento").arg(Verbo).arg(DiasDeDistancia(Data, Vencimento));
}

QStringList DividirLinhas(const QString& Texto) {
    TStringList lista;
    lista.SetText(Texto);
    return lista.ToStringList();
}

void GravarArquivo(const QString& Nome, const QByteArray& Dados) {
    QSaveFile arquivo(Nome);
    if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(Dados) != Dados.size() || !arquivo.commit())
        throw EKitBoleto(QStringLiteral("Não foi possível gravar o arquivo de remessa:\r\n%1\r\n%2\r\n"
                                        "Verifique se a pasta existe e se há permissão de escrita nela.")
                             .arg(Nome, arquivo.errorString()));
}

QByteArray LerBytesRetorno(TStream* Stream, const QString& Nome, const QString& Pasta, QString& Caminho) {
    if (Stream) {
        // The file the stream was read from, when the caller names it.
        Caminho = Nome.isEmpty() ? QStringLiteral("Stream de Retorno") : Nome;
        Stream->SetPosition(0);
        return Stream->ReadAll();
    }
    if (Nome.isEmpty())
        throw EKitBoleto(QStringLiteral("NomeArqRetorno deve ser informado."));
    Caminho = FileExists(Nome) ? Nome : IncludeTrailingPathDelimiter(Pasta) + Nome;
    if (!FileExists(Caminho))
        throw EKitBoleto(QStringLiteral("Arquivo não encontrado:\r\n") + Caminho);
    TMemoryStream arquivo;
    arquivo.LoadFromFile(Caminho);
    return arquivo.Bytes();
}

// The layout of a return file and its bank code, from its first line.
TKitLayoutRemessa IdentificarRetorno(const QString& Primeira, const QString& Caminho, QString& CodigoBanco) {
    if (Primeira.size() == 240) {
        if (Primeira[142] != u'2')
            throw EKitBoleto(Caminho + QStringLiteral("\r\nNão é um arquivo de Retorno de cobrança com layout CNAB240 "
                                                      "válido: a linha 1, coluna 143, traz \"%1\" em vez de \"2\".")
                                           .arg(Primeira[142]));
        CodigoBanco = Primeira.left(3);
        return c240;
    }
    if (Primeira.size() != 400) {
        // The first column no layout's line reaches.
        const qsizetype coluna = Primeira.size() < 240 ? Primeira.size() + 1 : Primeira.size() < 400 ? 241 : 401;
        throw EKitBoleto(Caminho + QStringLiteral("\r\nNão é um arquivo de Retorno de cobrança CNAB240 ou CNAB400. "
                                                  "Tamanho da linha inesperado: a linha 1 tem %1 caracteres "
                                                  "(coluna %2).")
                                       .arg(Primeira.size())
                                       .arg(coluna));
    }
    if (!Primeira.startsWith(u"02RETORNO")) {
        const QString esperado = QStringLiteral("02RETORNO");
        qsizetype coluna = 0;
        while (Primeira[coluna] == esperado[coluna]) ++coluna;
        throw EKitBoleto(Caminho + QStringLiteral("\r\nNão é um arquivo de Retorno de cobrança com layout CNAB400 "
                                                  "válido: a linha 1 deveria começar com \"02RETORNO\" (coluna %1).")
                                       .arg(coluna + 1));
    }
    CodigoBanco = Primeira.mid(76, 3);
    return c400;
}

// Kinds 2, 5 and 6 hold a percentage of the document's value; kind 7 and
// an undated kind 1 or 2 give an empty line.
QString LinhaDesconto(Currency Valor, TKitTipoDesconto Tipo, TDateTime Data, Currency ValorDocumento) {
    // A percentage kind keeps its rate in the amount's place (four decimals are plenty for one).
    Currency valor = Valor;
    if (Tipo == 2 || Tipo == 5 || Tipo == 6)
        valor = TKitBoleto::CalcularValorPercentual(ValorDocumento, Valor.ToDouble());
    const QString prefixo = QStringLiteral("Conceder desconto de ") + Dinheiro(valor);
    const QString datado = Data != TDateTime() ? prefixo + QStringLiteral(" para pagamento até ") + DataTexto(Data)
                                               : QString();
    const QString corrido = prefixo + QStringLiteral(" por dia de antecipaçao corrido.");
    switch (Tipo) {
    case 0: return !datado.isEmpty() ? datado : valor > 0 ? corrido : QString();
    case 1: case 2: return datado;
    case 3: case 5: return corrido;
    case 4: case 6: return prefixo + QStringLiteral(" por dia de antecipaçao útil.");
    default: return QString();
    }
}

// Names the interest kind from the mora code when the title left it open.
QString LinhaJuros(TKitTitulo& Titulo) {
    const QString codigoMora = Titulo.CodigoMora();
    if (Titulo.CodigoMoraJuros == cjNaoInformado) {
        if (codigoMora == u"2" || codigoMora == u"B")
            Titulo.CodigoMoraJuros = cjTaxaMensal;
        else if (codigoMora == u"1")
            Titulo.CodigoMoraJuros = cjValorDia;
    }
    QString valor;
    switch (Titulo.CodigoMoraJuros) {
    // The amount as the remittance writes it, so the slip and the file agree to the cent.
    case cjValorDia:
        valor = Dinheiro(ArredondarDinheiroABNT(Titulo.ValorMoraJuros, 2)) + QStringLiteral(" por dia");
        break;
    case cjTaxaMensal: valor = FloatToStr(Titulo.TaxaMoraJuros) + QStringLiteral("% ao mês"); break;
    case cjValorMensal:
        valor = Dinheiro(ArredondarDinheiroABNT(Titulo.ValorMoraJuros, 2)) + QStringLiteral(" por mês");
        break;
    case cjTaxaDiaria: valor = FloatToStr(Titulo.TaxaMoraJuros) + QStringLiteral("% ao dia"); break;
    case cjNaoInformado: break;
    }
    QString quando;
    if (Titulo.DataMoraJuros != TDateTime())
        quando = Titulo.DataMoraJuros != Titulo.Vencimento()
                     ? QStringLiteral("a partir de ") + DataTexto(Titulo.DataMoraJuros)
                     : QStringLiteral("após o vencimento");
    return QStringLiteral("Cobrar juros de %1 de atraso para pagamento %2.").arg(valor, quando);
}

QString LinhaMulta(const TKitTitulo& Titulo) {
    const QString quando = Titulo.DataMulta != TDateTime() && Titulo.DataMulta > Titulo.Vencimento()
                               ? QStringLiteral("a partir de ") + DataTexto(Titulo.DataMulta)
                               : QStringLiteral("após o vencimento");
    // Cut as the remittance writes it: the slip and the file tell the same fine.
    const QString figura = FormatCurr(QStringLiteral(",0.00"), KitCnabRegistro::TaxaCortada(Titulo.PercentualMulta));
    if (Titulo.MultaValorFixo)
        return QStringLiteral("Cobrar multa de R$ %1 para pagamento %2.").arg(figura, quando);
    return QStringLiteral("Cobrar multa de %1%2  para pagamento %3.").arg(figura, QStringLiteral("%"), quando);
}

// Double quotes keep a separator inside a display name.
QStringList Destinatarios(const QString& Texto) {
    const QChar separador = Texto.contains(u';') ? u';' : u',';
    QStringList lista;
    QString atual;
    bool aspas = false;
    const auto fechar = [&] {
        if (!atual.trimmed().isEmpty())
            lista << atual.trimmed();
        atual.clear();
    };
    for (const QChar c : Texto) {
        if (c == u'"')
            aspas = !aspas;
        if (c == separador && !aspas)
            fechar();
        else
            atual += c;
    }
    fechar();
    return lista;
}

// Every tag, "<" up to the next ">", goes; a "<" never closed stays.
QString SemTags(const QString& Texto) {
    QString r;
    qsizetype i = 0;
    while (i < Texto.size()) {
        const qsizetype abre = Texto.indexOf(u'<', i);
        const qsizetype fecha = abre < 0 ? -1 : Texto.indexOf(u'>', abre);
        if (fecha < 0) {
            r += Texto.mid(i);
            break;
        }
        r += Texto.mid(i, abre - i);
        i = fecha + 1;
    }
    return r;
}

} // namespace KitBoleto_impl

using namespace KitBoleto_impl;

// ---- TKitBoleto --------------------------------------------------------------------

TKitBoleto::TKitBoleto() = default;

TKitBoleto::~TKitBoleto() {
    SetKitBoletoFC(nullptr);
    SetMAIL(nullptr);
}

void TKitBoleto::SetMAIL(TKitMail* Value) {
    if (Value == FMAIL)
        return;
    if (FMAIL)
        FMAIL->Desvincular(&FMAIL);
    FMAIL = Value;
    if (Value)
        Value->Vincular(&FMAIL);
}

void TKitBoleto::SetKitBoletoFC(TKitBoletoFCClass* Value) {
    if (Value == FKitBoletoFC)
        return;
    if (FKitBoletoFC)
        FKitBoletoFC->FKitBoleto = nullptr;
    FKitBoletoFC = Value;
    if (Value) {
        if (Value->FKitBoleto)
            Value->FKitBoleto->FKitBoletoFC = nullptr;
        Value->FKitBoleto = this;
    }
}

TKitTitulo& TKitBoleto::CriarTituloNaLista() {
    const int indice = FListadeBoletos.Add(std::make_unique<TKitTitulo>(this));
    return FListadeBoletos.Items(indice);
}

TKitTitulo& TKitBoleto::CriarTituloNaLista(int LinhaRetorno) {
    TKitTitulo& titulo = CriarTituloNaLista();
    titulo.LinhaRetorno = LinhaRetorno;
    return titulo;
}

TKitBoletoFCClass& TKitBoleto::Impressora() {
    if (!FKitBoletoFC)
        throw EKitBoleto(SemImpressora());
    return *FKitBoletoFC;
}

void TKitBoleto::Imprimir() {
    TKitBoletoFCClass& impressora = Impressora();
    if (FBanco.Numero() == 0)
        throw EKitBoleto(QStringLiteral("Banco não definido, impossivel listar boleto"));
    ChecarDadosObrigatorios();
    impressora.Imprimir();
}

QString TKitBoleto::GerarPDF() {
    TKitBoletoFCClass& impressora = Impressora();
    ChecarDadosObrigatorios();
    return impressora.GerarPDF();
}

void TKitBoleto::GerarHTML() {
    TKitBoletoFCClass& impressora = Impressora();
    ChecarDadosObrigatorios();
    impressora.GerarHTML();
}

void TKitBoleto::EnviarEmail(const QString& Para, const QString& Assunto, const QStringList* Mensagem, bool EnviaPDF,
                             const QStringList* EnviaCC, const QStringList* Anexos,
                             const QStringList* /*PedeConfirmaLeitura*/, const QStringList* CCO) {
    if (!FMAIL)
        throw EKitBoleto(QStringLiteral("Componente KitMail não associado"));
    TKitMail& mail = *FMAIL;
    mail.Clear();
    for (const QString& d : Destinatarios(Para))
        mail.AddAddress(d);
    mail.SetSubject(Assunto);
    if (Mensagem) {
        const QString texto = Mensagem->join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
        mail.SetBody(mail.IsHTML ? texto : QString(), SemTags(texto));
    }
    if (EnviaPDF) {
        mail.AddAttachmentFile(GerarPDF());
    } else {
        GerarHTML();
        mail.AddAttachmentFile(Impressora().NomeArquivo());
    }
    if (EnviaCC)
        for (const QString& c : *EnviaCC)
            mail.AddCC(c);
    if (Anexos)
        for (const QString& a : *Anexos)
            mail.AddAttachmentFile(a);
    if (CCO)
        for (const QString& c : *CCO)
            mail.AddBCC(c);
    mail.Send();
}

void TKitBoleto::ChecarDadosObrigatorios() {
    TKitBancoClass& layout = FBanco.BancoClass();
    layout.ValidarNomeCedente();
    layout.ValidarConta();
    layout.ValidarDigitoConta();
    layout.ValidarAgencia();
    layout.ValidarDigitoAgencia();
}

Currency TKitBoleto::CalcularValorPercentual(Currency Base, double Percentual) {
    return AplicarPercentual(Base, Percentual, TRegraDinheiro::ABNT);
}

TKitTipoCobranca TKitBoleto::TipoCobrancaPorCodigoBanco(int NumeroBanco) {
    switch (NumeroBanco) {
    case 1: return cobBancoDoBrasil;
    case 4: return cobBancoDoNordeste;
    case 8: case 33: case 353: return cobSantander;
    case 21: return cobBanestes;
    case 41: return cobBanrisul;
    case 70: return cobBRB;
    case 85: return cobBancoCECRED;
    case 104: return cobCaixaEconomica;
    case 237: return cobBradesco;
    case 320: return cobBicBanco;
    case 341: return cobItau;
    case 389: return cobBancoMercantil;
    case 399: return cobHSBC;
    case 422: return cobBancoSafra;
    case 748: return cobSicred;
    case 756: return cobBancoob;
    default:
        throw EKitBoleto(QStringLiteral("Erro ao configurar o tipo de cobrança.\r\nNúmero do Banco inválido: %1")
                             .arg(NumeroBanco));
    }
}

QString TKitBoleto::GerarRemessa(int NumeroRemessa) {
    if (FListadeBoletos.Count() == 0)
        throw EKitBoleto(ListaVazia());
    ChecarDadosObrigatorios();
    if (!DirectoryExists(DirArqRemessa))
        ForceDirectories(DirArqRemessa);
    if (!DirectoryExists(DirArqRemessa))
        throw EKitBoleto(QStringLiteral("Diretório inválido:\r\n") + DirArqRemessa);
    TMemoryStream texto;
    const QString nome = GerarRemessaStream(NumeroRemessa, texto);
    if (!nome.isEmpty())
        GravarArquivo(nome, texto.Bytes());
    return nome;
}

QString TKitBoleto::GerarRemessaStream(int NumeroRemessa, TStream& Stream) {
    if (FListadeBoletos.Count() == 0)
        throw EKitBoleto(ListaVazia());
    ChecarDadosObrigatorios();
    QString nome;
    if (!NomeArqRemessa.isEmpty()) {
        // The name must stay inside the remittance folder.
        if (NomeArqRemessa != QFileInfo(NomeArqRemessa).fileName() || NomeArqRemessa.contains(u'\\')
            || NomeArqRemessa == u"." || NomeArqRemessa == u"..")
            throw EKitBoleto(QStringLiteral("Nome do arquivo de remessa inválido: %1\r\n"
                                            "Informe só o nome do arquivo, sem pastas.")
                                 .arg(NomeArqRemessa));
        nome = IncludeTrailingPathDelimiter(DirArqRemessa) + NomeArqRemessa;
    } else {
        nome = FBanco.NomeArquivoRemessaPadrao();
    }

    TKitBancoClass& layout = FBanco.BancoClass();
    // The file carries what the slip carries: a title the slip refuses is
    // refused here too, before a line is written.
    for (int i = 0; i < FListadeBoletos.Count(); ++i)
        layout.ConferirTitulo(FListadeBoletos[i]);
    layout.IniciarRemessa();
    QStringList linhas;
    if (LayoutRemessa == c240) {
        linhas.append(layout.GerarRegistroHeader240(NumeroRemessa));
        for (int i = 0; i < FListadeBoletos.Count(); ++i)
            linhas.append(layout.GerarRegistroTransacao240(FListadeBoletos[i]));
        linhas.append(layout.GerarRegistroTrailler240(linhas));
    } else {
        layout.GerarRegistroHeader400(NumeroRemessa, linhas);
        for (int i = 0; i < FListadeBoletos.Count(); ++i)
            layout.GerarRegistroTransacao400(FListadeBoletos[i], linhas);
        layout.GerarRegistroTrailler400(linhas);
    }

    // The 240 writers return several records in one text: each record is
    // checked alone, so an empty detail or a short trailer writes no file.
    const QStringList registros = linhas.join(QStringLiteral("\r\n")).split(QStringLiteral("\r\n"));
    const int tamanho = LayoutRemessa == c240 ? 240 : 400;
    QString texto;
    for (qsizetype i = 0; i < registros.size(); ++i) {
        // Bradesco's CNAB 400 detail of a title with an NF-e ends with the
        // invoice's 44-character access key.
        const bool chaveNFe = tamanho == 400 && registros.at(i).size() == 444 && registros.at(i).startsWith(u'1');
        KitCnabRegistro::ConferirLinhaRemessa(registros.at(i), int(i) + 1,
                                              chaveNFe ? 444 : layout.TamanhoRegistroRemessa(int(i), tamanho), layout.Nome);
        texto += registros.at(i) + QStringLiteral("\r\n");
    }
    const QByteArray bytes = Cp1252::Encode(RemoveAcentosArqRemessa ? KitCnabTexto::DobrarAcentos(texto) : texto);
    Stream.WriteBuffer(bytes.constData(), bytes.size());
    return nome;
}

void TKitBoleto::LerRetorno(TStream* Stream) {
    QString caminho;
    QByteArray bytes = LerBytesRetorno(Stream, NomeArqRetorno, DirArqRetorno, caminho);
    // Many banks' downloads and editors end a file with empty lines or a DOS
    // end-of-file byte; anything else after the trailer stays a record the
    // readers refuse.
    if (bytes.endsWith('\x1a')) bytes.chop(1);
    while (bytes.endsWith('\n') || bytes.endsWith('\r')) bytes.chop(1);
    QStringList linhas = DividirLinhas(Cp1252::Decode(bytes));
    if (!linhas.isEmpty() && linhas[0].size() != 240 && linhas[0].size() != 400) {
        // Stateless: a sequence cut at the end is an error, not a character
        // held back (which left a lone lead byte as no line at all).
        QStringDecoder utf8(QStringDecoder::Utf8, QStringConverter::Flag::Stateless);
        const QString texto = utf8.decode(bytes);
        if (!utf8.hasError())
            linhas = DividirLinhas(texto);
    }
    if (linhas.isEmpty())
        throw EKitBoleto(QStringLiteral("O Arquivo de Retorno (%1)\r\nestá vazio.\r\n Não há dados para processar")
                             .arg(caminho));
    QString codigoBanco;
    const TKitLayoutRemessa layoutArquivo = IdentificarRetorno(linhas[0], caminho, codigoBanco);

    // Checked before anything changes: a file of another bank leaves the
    // titles and the layout as they were.
    const TKitTipoCobranca bancoAnterior = FBanco.TipoCobranca();
    if (codigoBanco != PadLeft(IntToStr(FBanco.Numero()), 3)
        && codigoBanco != PadLeft(IntToStr(FBanco.NumeroCorrespondente()), 3)) {
        if (!LeCedenteRetorno)
            throw EKitBoleto(QStringLiteral("Arquivo de retorno de banco diferente do Cedente"));
        int numero = 0;
        if (!TryStrToInt(codigoBanco, numero))
            throw EKitBoleto(QStringLiteral("Erro ao configurar o tipo de cobrança.\r\nNúmero do Banco inválido: ")
                             + codigoBanco);
        FBanco.SetTipoCobranca(TipoCobrancaPorCodigoBanco(numero));
    }

    // A reader that stops on a malformed line must not leave half a file in
    // place of the titles the user had: they come back with the layout.
    const TKitLayoutRemessa layoutAnterior = LayoutRemessa;
    TListadeBoletos anteriores = std::move(FListadeBoletos);
    FListadeBoletos.Clear();
    LayoutRemessa = layoutArquivo;
    try {
        if (layoutArquivo == c240)
            FBanco.BancoClass().LerRetorno240(linhas);
        else
            FBanco.BancoClass().LerRetorno400(linhas);
        DescartarOcorrenciasRepetidas(linhas, caminho);
    } catch (...) {
        FListadeBoletos = std::move(anteriores);
        LayoutRemessa = layoutAnterior;
        // The file's bank, taken for LeCedenteRetorno, goes with the file.
        FBanco.SetTipoCobranca(bancoAnterior);
        throw;
    }
}

void TKitBoleto::DescartarOcorrenciasRepetidas(const QStringList& Linhas, const QString& Caminho) {
    AvisosRetorno.clear();
    // Where each title's records start: a title's records run from its line
    // to the next title's, or to the first record that is no detail.
    QSet<int> inicios;
    for (int i = 0; i < FListadeBoletos.Count(); ++i) inicios.insert(FListadeBoletos[i].LinhaRetorno);
    const auto registros = [&](int Linha) {
        QStringList grupo;
        for (int n = Linha; n >= 1 && n <= Linhas.size(); ++n) {
            if (n > Linha && inicios.contains(n)) break;
            QString registro = Linhas.at(n - 1);
            const bool c240 = registro.size() == 240;
            if (c240 ? registro.at(7) != u'3' : registro.isEmpty() || registro.at(0) == u'0' || registro.at(0) == u'9')
                break;
            // The record's sequence number is its place in the file, not its content.
            if (c240) registro.replace(8, 5, QString(5, u' '));
            else if (registro.size() == 400) registro.replace(394, 6, QString(6, u' '));
            grupo << registro;
        }
        return grupo;
    };
    QHash<QString, int> lidas;   // the key of a title and occurrence, to its index in the list
    for (int i = 0; i < FListadeBoletos.Count();) {
        TKitTitulo& t = FListadeBoletos[i];
        const TKitTipoOcorrencia tipo = t.OcorrenciaOriginal.Tipo;
        QString titulo = t.NossoNumero().trimmed();
        if (titulo.isEmpty()) titulo = t.SeuNumero.trimmed();
        // A code the layout does not know reads as one kind for many codes,
        // and a record naming no title matches none: neither is a sure repeat.
        if (titulo.isEmpty() || tipo == TKitTipoOcorrencia::TipoOcorrenciaNenhum
            || tipo == TKitTipoOcorrencia::RetornoOutrasOcorrencias) {
            ++i;
            continue;
        }
        // The reasons tell one fee debit of a title from another.
        const QString chave = titulo + u'|' + QString::number(int(tipo)) + u'|'
                              + t.MotivoRejeicaoComando.join(u',');
        const auto anterior = lidas.constFind(chave);
        if (anterior == lidas.cend()) {
            lidas.insert(chave, i);
            ++i;
            continue;
        }
        const int primeira = FListadeBoletos[*anterior].LinhaRetorno;
        const int segunda = t.LinhaRetorno;
        const QStringList a = registros(primeira);
        const QStringList b = registros(segunda);
        // The same record sent twice is one occurrence; records that differ
        // in any value are a second payment or two titles of one number, and
        // keeping either one alone would lose the other's money.
        if (primeira == 0 || segunda == 0 || a != b) {
            int linha = segunda;
            int coluna = 1;
            for (qsizetype k = 0; k < qMin(a.size(), b.size()); ++k) {
                if (a.at(k) == b.at(k)) continue;
                linha = segunda + int(k);
                qsizetype c = 0;
                while (c < a.at(k).size() && c < b.at(k).size() && a.at(k).at(c) == b.at(k).at(c)) ++c;
                coluna = int(c) + 1;
                break;
            }
            throw EKitBoleto(QStringLiteral("Linha %1 do arquivo de retorno %2: o título de nosso número %3 vem com a "
                                            "mesma ocorrência \"%4\" da linha %5, mas com valores diferentes (linha "
                                            "%6, coluna %7): é um segundo pagamento ou são dois títulos com o mesmo "
                                            "nosso número.\r\nNada foi lido do arquivo; confira-o com o banco.")
                                 .arg(segunda)
                                 .arg(Caminho, titulo, FBanco.BancoClass().TipoOcorrenciaToDescricao(tipo))
                                 .arg(primeira)
                                 .arg(linha)
                                 .arg(coluna));
        }
        AvisosRetorno << QStringLiteral("O título de nosso número %1 traz a ocorrência \"%2\" mais de uma vez no "
                                        "arquivo de retorno (linhas %3 e %4, iguais); foi lida uma vez só.")
                             .arg(titulo, FBanco.BancoClass().TipoOcorrenciaToDescricao(tipo))
                             .arg(primeira)
                             .arg(segunda);
        FListadeBoletos.Delete(i);
    }
}

void TKitBoleto::AdicionarMensagensPadroes(TKitTitulo& Titulo, QStringList& Linhas) {
    if (!ImprimirMensagemPadrao)
        return;
    const TDateTime vencimento = Titulo.Vencimento();
    if (Titulo.DataProtesto() != TDateTime())
        Linhas.append(LinhaInstrucao(QStringLiteral("Protestar"), Titulo.DataProtesto(), Titulo.DiasDeProtesto(),
                                     Titulo.TipoDiasProtesto(), vencimento));
    if (Titulo.DataNegativacao() != TDateTime())
        Linhas.append(LinhaInstrucao(QStringLiteral("Negativar"), Titulo.DataNegativacao(),
                                     Titulo.DiasDeNegativacao(), Titulo.TipoDiasNegativacao(), vencimento));
    if (Titulo.ValorAbatimento != Currency()) {
        QString linha = QStringLiteral("Conceder abatimento de ") + Dinheiro(Titulo.ValorAbatimento);
        if (Titulo.DataAbatimento != TDateTime())
            linha += QStringLiteral(" para pagamento ate ") + DataTexto(Titulo.DataAbatimento);
        Linhas.append(linha);
    }
    const struct { Currency Valor; TKitTipoDesconto Tipo; TDateTime Data; } descontos[] = {
        {Titulo.ValorDesconto, Titulo.TipoDesconto, Titulo.DataDesconto},
        {Titulo.ValorDesconto2, Titulo.TipoDesconto2, Titulo.DataDesconto2},
        {Titulo.ValorDesconto3, Titulo.TipoDesconto3, Titulo.DataDesconto3},
    };
    for (const auto& d : descontos)
        if (d.Valor != Currency())
            Linhas.append(LinhaDesconto(d.Valor, d.Tipo, d.Data, Titulo.ValorDocumento()));
    if (Titulo.ValorMoraJuros != Currency() || Titulo.TaxaMoraJuros != 0)
        Linhas.append(LinhaJuros(Titulo));
    if (Titulo.PercentualMulta != 0)
        Linhas.append(LinhaMulta(Titulo));
    if (Titulo.DataLimitePagto != TDateTime()) {
        if (Titulo.DataLimitePagto > vencimento)
            Linhas.append(QStringLiteral("Não Receber após %1 dias do vencimento.")
                              .arg(DiasDeDistancia(vencimento, Titulo.DataLimitePagto)));
        else
            Linhas.append(QStringLiteral("Não Receber após o Vencimento."));
    }
}
