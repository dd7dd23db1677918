/*
 * Prepares a folder for one run of the external engine, describes the process to start, and turns
 * the way it ended into a kind and a message. WriteRunFiles saves the deck as shown, clears old
 * outputs and saves the engine input, in that order, stopping at the first failure. EngineStart
 * only fills in a description: the caller starts the process, then hands its result and the text
 * from ReadEngineMessages to InterpretEngineEnd. EngineDeckCheck takes its lines from memory, so
 * it can run before any of this.
 */
#include "smac/run/engine_run.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include "core/card_deck.h"
#include "core/case_file.h"
#include "core/file_lookup.h"
#include "core/joined_words.h"
#include "core/number_text.h"
#include "smac/deck/card_fields.h"
#include "smac/deck/deck_files.h"
#include "smacmo/deck.h"

namespace molvane::smac {

// Built on the first call and kept until the program ends, so the reference stays valid.
// DeleteEngineOutputs works from this list alone.
const QStringList& EngineOutputNames() {
    static const QStringList names{
        QStringLiteral("Output.dat"),  QStringLiteral("InputEcho.dat"), QStringLiteral("PosVelAcc.dat"),
        QStringLiteral("Damage.dat"),  QStringLiteral("DamageV1.dat"),  QStringLiteral("DamageV2.dat"),
        QStringLiteral("Message.dat"), QStringLiteral("V1PVA.dat"),     QStringLiteral("V2PVA.dat"),
        QStringLiteral("Veh1.dat"),    QStringLiteral("Veh2.dat"),      QStringLiteral("SLAM.dat"),
        QStringLiteral("SLAMV1.dat"),  QStringLiteral("SLAMV2.dat"),    QStringLiteral("smacMO1C.csv"),
        QStringLiteral("smacMO2C.csv")};
    return names;
}

QString EnginePath(const QString& installFolder, const QString& engineName) {
    return QDir(installFolder).filePath(engineName);
}

ProcessStart EngineStart(const QString& enginePath, const QString& programFolder) {
    ProcessStart s;
    s.program = enginePath;
    s.arguments = {QStringLiteral("--folder"), programFolder};
    s.workingFolder = programFolder;
    s.style = window_style::Hidden;
    return s;
}

QStringList DeleteEngineOutputs(const QString& folder) {
    QStringList left;
    for (const QString& name : EngineOutputNames()) {
        // Every spelling of the name goes: a copy in another letter case must not
        // pass for this run's output.
        for (int spelling = 0; spelling < 64; ++spelling) {
            // The folder is searched again on each pass because the last pass removed the spelling
            // it found. With V1PVA.dat and v1pva.dat both there, two passes delete and the third
            // finds nothing.
            const QString path = FindFileNoCase(folder, name);
            const QFileInfo info(path);
            // exists() follows links and is false for one whose target is gone, so isSymLink() is
            // needed for such a link to be deleted too.
            if (!info.exists() && !info.isSymLink()) break;
            if (!QFile::remove(path)) {
                // A name that cannot be removed is given up at once, as the next search could find
                // the same file again; the remaining names are still tried.
                left.append(info.fileName());
                break;
            }
        }
    }
    return left;
}

RunFilesResult WriteRunFiles(const SmacCase& c, const RunFilesRequest& request) {
    RunFilesResult r;
    const QDir dir(request.folder);
    DeckWriteOptions shown = request.options;
    shown.lambda.reset();  // the project deck keeps the values as shown
    // The lookup yields the spelling already in the folder, so a deck named Lastfile.si5 is
    // overwritten instead of gaining a second file beside it.
    const SaveResult last = SaveCardDeck(FindFileNoCase(request.folder, LastDeckName),
                                         CardDeckLines(c, DeckForm::Project, request.header, shown));
    if (!last) {
        r.message = last.message;
        return r;
    }
    // Deleting before the engine input is written means that a failure here leaves the earlier
    // input in place, though the project deck has already been replaced.
    const QStringList left = DeleteEngineOutputs(request.folder);
    if (!left.isEmpty()) {
        r.message = QStringLiteral("The results of the previous run could not be deleted: ") + JoinedInWords(left) +
                    QLatin1Char('.');
        return r;
    }
    const SaveResult input = SaveCardDeck(FindFileNoCase(request.folder, EngineDeckName),
                                          CardDeckLines(c, DeckForm::Engine, request.header, request.options));
    if (!input) {
        r.message = input.message;
        return r;
    }
    r.ok = true;
    return r;
}

std::optional<EngineDeckProblem> EngineDeckCheck(const QStringList& engineLines) {
    const smacmo::DeckResult read = smacmo::read_deck(engineLines.join(QLatin1Char('\n')).toStdString());
    if (!read.error) return std::nullopt;
    const smacmo::DeckError& e = *read.error;
    EngineDeckProblem p;
    p.problem = QString::fromStdString(e.problem);
    const QString whole = QString::fromStdString(e.text(EngineDeckName.toStdString()));
    // The text ends in the problem with a colon and a space before it. For a problem of 36
    // characters, such as the header's mass example, the last 38 are cut and the place remains.
    p.place = whole.left(whole.size() - p.problem.size() - 2);
    if (e.line >= 1 && e.line <= engineLines.size() && e.first_column >= 1 &&
        e.first_column <= CardFieldCount * CardFieldWidth) {
        const QString& line = engineLines[e.line - 1];
        // The card is found from the numbers in columns 77-80 and 73-76 of the line itself, not
        // from its place in the deck. With fields eight columns wide, column 33 gives slot (33 -
        // 1) / 8 = 4, counted from zero.
        p.field = FieldAtCardSlot(int(Val(CardColumns(line, 77, 80))), int(Val(CardColumns(line, 73, 76))),
                                  (e.first_column - 1) / CardFieldWidth);
    }
    return p;
}

namespace {

QString LastLine(const QString& text) {
    const QStringList lines = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // SkipEmptyParts drops only parts with no characters, so a blank line ending in CR LF is still
    // here as a lone CR. Trimming exposes it, and also takes the CR off the line returned.
    for (qsizetype i = lines.size() - 1; i >= 0; --i)
        if (!lines[i].trimmed().isEmpty()) return lines[i].trimmed();
    return {};
}

QString WithMessages(const QString& what, const QString& messageFile) {
    const QString m = messageFile.trimmed();
    if (m.isEmpty()) return what;
    return what + QStringLiteral("\n\n\"Message.dat\":\n") + m;
}

}  // namespace

EngineOutcome InterpretEngineEnd(const ProcessResult& end, const QString& enginePath, const QString& messageFile) {
    EngineOutcome o;
    const QString engine = QFileInfo(enginePath).fileName();
    switch (end.end) {
        case ProcessResult::End::NotStarted:
            o.kind = EngineOutcomeKind::NotStarted;
            o.message = QStringLiteral("Unable to start the simulation engine \"") + enginePath +
                        (end.startError == kErrPermissionDenied ? QStringLiteral("\": the file cannot be run.")
                                                                : QStringLiteral("\": no such program."));
            return o;
        case ProcessResult::End::Crashed:
            o.kind = EngineOutcomeKind::Crashed;
            o.message = engine + QStringLiteral(" ended abnormally; it wrote no results.");
            return o;
        case ProcessResult::End::Exited:
            break;
    }
    switch (end.exitCode) {
        case 0:
            o.kind = EngineOutcomeKind::Finished;
            return o;
        case 2: {
            o.kind = EngineOutcomeKind::BadDeck;
            QString line = LastLine(end.standardError);
            // Standard error is asked first and the message file second; the general sentence is
            // used only when both are blank.
            if (line.isEmpty()) line = LastLine(messageFile);
            o.message = line.isEmpty() ? engine + QStringLiteral(" refused the deck \"INPUT.DAT\".") : line;
            return o;
        }
        case 1: {
            o.kind = EngineOutcomeKind::FileFailure;
            const QString what = engine + QStringLiteral(" could not read or write its files.");
            // A run that found no deck writes no message file; its reason is on standard error.
            const QString said = LastLine(end.standardError);
            // Text in the message file wins even when standard error has a line too.
            o.message = messageFile.trimmed().isEmpty() && !said.isEmpty() ? what + QStringLiteral("\n\n") + said
                                                                           : WithMessages(what, messageFile);
            return o;
        }
        case 3:
            o.kind = EngineOutcomeKind::NotFinite;
            o.message = WithMessages(QStringLiteral("The simulation stopped: a value became infinite or not a number."),
                                     messageFile);
            return o;
        default:
            o.kind = EngineOutcomeKind::OtherExit;
            o.message =
                engine + QStringLiteral(" ended with exit code ") + QString::number(end.exitCode) + QLatin1Char('.');
            return o;
    }
}

QString ReadEngineMessages(const QString& folder) {
    const ReadResult r = ReadRegularFile(FindFileNoCase(folder, QStringLiteral("Message.dat")), 4096, OverLimit::Cut);
    return r.ok() ? CaseReader::decode(r.bytes) : QString();
}

}  // namespace molvane::smac
